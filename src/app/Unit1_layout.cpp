// The main window's controls and menus, in a column left of the map.
#include <QActionGroup>
#include <QMenuBar>
#include <QRadioButton>

#include "app/Unit1.h"
#include "app/identity.h"
#include "output/map_size.h"

using kartix::ColourGroup;
using kartix::Option;

namespace {

// Makes a label at a fixed rectangle in parent. The font is touched only when a pixel size (0
// keeps the default) or bold is asked for. The label is returned so callers can keep it or add a
// tooltip.
QLabel* Text(QWidget* parent, const QString& text, QRect at, int pixel_size = 0, bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  if (pixel_size || bold) {
    QFont f = l->font();
    if (pixel_size) f.setPixelSize(pixel_size);
    f.setBold(bold);
    l->setFont(f);
  }
  return l;
}

}  // namespace

void TForm1::BuildControls(QWidget* client) {
  // Top left: the thumbnail, the title and the data credit.
  Image2 = new PictureView(client);
  // Every control is placed in absolute pixels with no layout. Moving one means editing its
  // rectangle and checking its neighbours.
  Image2->setGeometry(6, 6, 70, 70);
  Image2->setToolTip("バージョン情報");
  connect(Image2, &PictureView::clicked, this, &TForm1::Image2Click);
  Image2->SetPlaceholder(emblem_);  // until the fifth redraw
  Text(client, "白地図", {84, 6, 140, 24}, 20, true);
  Text(client, "Kartix Ver 6.0", {84, 30, 140, 18}, 12, true);
  Text(client, "出典：国土数値情報", {84, 50, 150, 14}, 10);
  Text(client, "・GSHHG を加工", {84, 62, 150, 14}, 10);

  // Navigation: the spinners, the width, centre setting, the map constants.
  Text(client, "西", {6, 84, 16, 20});
  UpDown1 = new ArrowPair(Qt::Horizontal, client);
  UpDown1->setGeometry(22, 84, 40, 20);
  UpDown1->setToolTip("左へ　/　右へ");
  Text(client, "東", {64, 84, 16, 20});
  Text(client, "縮小", {86, 84, 30, 20});
  UpDown5 = new ArrowPair(Qt::Horizontal, client);
  UpDown5->setGeometry(116, 84, 40, 20);
  Text(client, "拡大", {158, 84, 30, 20});
  Text(client, "北", {212, 80, 16, 18});
  UpDown2 = new ArrowPair(Qt::Vertical, client);
  UpDown2->setGeometry(192, 80, 18, 40);
  UpDown2->setToolTip("上へ　/　下へ");
  Text(client, "南", {212, 102, 16, 18});
  // The numbers 1, 2 and 5 are how UpDownClick tells the three arrow pairs apart.
  connect(UpDown1, &ArrowPair::clicked, this, [this](int d) { UpDownClick(1, d); });
  connect(UpDown2, &ArrowPair::clicked, this, [this](int d) { UpDownClick(2, d); });
  connect(UpDown5, &ArrowPair::clicked, this, [this](int d) { UpDownClick(5, d); });
  Text(client, "幅", {6, 110, 16, 20});
  // Starts empty. ShowZoomMessage fills it with the current width text.
  Label10 = Text(client, "", {22, 110, 70, 20});
  BtnCenter = new QPushButton("＋", client);
  BtnCenter->setGeometry(96, 108, 26, 24);
  BtnCenter->setToolTip("地図中心位置を指定");
  connect(BtnCenter, &QPushButton::clicked, this, &TForm1::BtnCenterClick);
  Text(client, "中心指定", {124, 110, 60, 20});
  CheckBox7 = new QCheckBox(client);
  CheckBox7->setGeometry(6, 134, 20, 20);
  CheckBox7->setToolTip("地図定数表示");
  Text(client, "地図定数", {26, 134, 70, 20})->setToolTip("地図定数を表示");
  connect(CheckBox7, &QCheckBox::clicked, this, &TForm1::CheckBox7Click);

  // Buttons.
  Button3 = new QPushButton("全域", client);
  Button3->setGeometry(6, 202, 60, 24);
  Button3->setToolTip("日本全域を表示");
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

  // Options.
  struct Box {
    QCheckBox** field;
    Option option;
    const char* caption;
    QRect at;
  };
  // Each entry names the member pointer to fill, the option the box toggles, its caption and its
  // rectangle.
  const Box boxes[] = {{&CheckBox1, Option::kBorders, "都府県界---", {8, 232, 96, 20}},
                       {&CheckBox4, Option::kDotted, "点線", {106, 232, 56, 20}},
                       {&CheckBox2, Option::kLakes, "湖沼", {164, 232, 60, 20}},
                       {&CheckBox3, Option::kCentreMark, "中心", {8, 254, 56, 20}},
                       {&CheckBox5, Option::kSmallIslands, "小島", {66, 254, 56, 20}},
                       {&CheckBox6, Option::kFourIslandsOnly, "四島のみ", {124, 254, 96, 20}},
                       {&CBLine, Option::kGraticule, "経緯度線", {8, 276, 80, 20}},
                       {&CBOneDeg, Option::kOneDegree, "１度ごと", {90, 276, 80, 20}},
                       {&CBScale, Option::kScaleBar, "尺度", {172, 276, 56, 20}}};
  for (const Box& b : boxes) {
    auto* box = new QCheckBox(b.caption, client);
    box->setGeometry(b.at);
    *b.field = box;
    // OptionBoxes is indexed by the option's integer value, so it must hold an index for every
    // Option in this table.
    OptionBoxes[static_cast<int>(b.option)] = box;
    // The option is captured by value, so each box's lambda reports its own option.
    connect(box, &QCheckBox::clicked, this, [this, option = b.option](bool on) { OptionClick(option, on); });
  }
  CBScale->setToolTip("ドラッグして移動可");

  // The colour groups, two by two.
  for (int g = 0; g < 4; ++g) {
    // Groups 0 to 3 are placed on a 2×2 grid of 110×62 boxes. For example, g=3 gives x=6+114=120
    // and y=300+66=366.
    const auto group = static_cast<ColourGroup>(g);
    auto* box = new QGroupBox(QString::fromUtf8(kartix::ColourGroupCaption(group).data()), client);
    box->setGeometry(6 + (g % 2) * 114, 300 + (g / 2) * 66, 110, 62);
    ColourGroups[g] = new QButtonGroup(box);
    const auto& items = kartix::ColourGroupItems(group);
    // Reads the first four items of each group, so every group must supply at least four.
    for (int i = 0; i < 4; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(items[i].caption.data(), int(items[i].caption.size())), box);
      // Two buttons per row. Even i sits at x=6 and is 46 wide; odd i sits at x=54 and is 58 wide.
      // For example, i=3 gives (54, 38).
      b->setGeometry(6 + (i % 2) * 48, 18 + (i / 2) * 20, i % 2 ? 58 : 46, 20);
      ColourGroups[g]->addButton(b, i);
    }
    // idToggled fires both for the button being unchecked and for the one being checked. The
    // filter makes RadioGroupClick run once, with the new id.
    connect(ColourGroups[g], &QButtonGroup::idToggled, this, [this, group](int id, bool checked) {
      if (checked) RadioGroupClick(group, id);
    });
  }

  // Map size.
  RGSizeBox = new QGroupBox("地図ｻｲｽﾞ", client);
  RGSizeBox->setGeometry(6, 434, 224, 44);
  RGSize = new QButtonGroup(RGSizeBox);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(RGSizeBox);
    b->setGeometry(8 + 72 * i, 18, 68, 20);
    RGSize->addButton(b, i);
  }
  connect(RGSize, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // Same filter as the colour groups: only the newly checked id reaches RGSizeClick.
    if (checked) RGSizeClick(id);
  });

  // Readouts.
  Label26 = Text(client, "経度", {8, 484, 112, 18});
  Label25 = Text(client, "緯度", {120, 484, 112, 18});
  Label29 = Text(client, "", {8, 504, 100, 18});
  Label30 = Text(client, "", {120, 504, 100, 18});
  Text(client, "距離", {8, 524, 36, 18})->setToolTip("ドラッグした２点間距離");
  Label24 = Text(client, "２点間距離", {46, 524, 150, 18});
  Text(client, "辺長", {8, 544, 36, 18})->setToolTip("地図表示範囲　平方キロ");
  Label33 = Text(client, "", {46, 544, 150, 18});

  // Bottom.
  Button2 = new QPushButton("終了", client);
  Button2->setGeometry(6, 584, 70, 28);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  BtnCopy = new QPushButton("コピー", client);
  BtnCopy->setGeometry(80, 584, 72, 28);
  BtnCopy->setToolTip("クリップボードにコピー");
  connect(BtnCopy, &QPushButton::clicked, this, &TForm1::CopyClick);
  BtnSave = new QPushButton("保存", client);
  BtnSave->setGeometry(156, 584, 72, 28);
  connect(BtnSave, &QPushButton::clicked, this, &TForm1::SaveClick);
  const char* shortcuts[] = {"中心設定:ﾀﾞﾌﾞﾙｸﾘｯｸ", "拡大・縮小:ﾏｳｽﾎｲｰﾙ", "上下移動:SHIFT+ﾏｳｽﾎｲｰﾙ", "左右移動:CTRL+ﾏｳｽﾎｲｰﾙ"};
  // Hints run under the map at x=240+153i, so the fourth one starts at 699.
  for (int i = 0; i < 4; ++i) Text(client, shortcuts[i], {240 + 153 * i, 624, 152, 18}, 11);
  Text(client, identity::kCreditLine1, {6, 616, 230, 14}, 10);
  Text(client, identity::kCreditLine2, {6, 630, 230, 14}, 10);

  // The map.
  ScrollBox1 = new QScrollArea(client);
  ScrollBox1->setGeometry(236, 2, 616, 616);
  // The picture keeps its own size and the area scrolls over it, instead of shrinking it to fit.
  ScrollBox1->setWidgetResizable(false);
  Image1 = new PictureView;
  // Tracking makes moved fire with no button held, which is what feeds the pointer readouts.
  Image1->setMouseTracking(true);
  Image1->setCursor(Qt::CrossCursor);
  ScrollBox1->setWidget(Image1);
  // Wheel events over the map arrive at the viewport, not at Image1, so the filter sits there and
  // eventFilter handles them.
  ScrollBox1->viewport()->installEventFilter(this);
  connect(Image1, &PictureView::pressed, this, &TForm1::Image1MouseDown);
  connect(Image1, &PictureView::moved, this, &TForm1::Image1MouseMove);
  connect(Image1, &PictureView::released, this, &TForm1::Image1MouseUp);
  connect(Image1, &PictureView::doubleClicked, this, &TForm1::Image1DblClick);
}

void TForm1::BuildMenus() {
  // A submenu of three items of which one is checked.
  auto radio_menu = [this](QMenu* menu, const char* const (&captions)[3], std::array<QAction*, 3>& items,
                           auto&& on_click) {
    // A QActionGroup is exclusive by default, so only one of the three items stays checked.
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
      items[i] = menu->addAction(captions[i]);
      items[i]->setCheckable(true);
      group->addAction(items[i]);
      // on_click is copied into each connection and i is captured by value, so each item reports
      // its own index.
      connect(items[i], &QAction::triggered, this, [on_click, i] { on_click(i); });
    }
  };

  QMenu* file = menuBar()->addMenu("ファイル");
  const char* const formats[3] = {"PNGファイル", "JPEGファイル", "BMPファイル"};
  radio_menu(file->addMenu("地図画像保存形式"), formats, Formats,
             [this](int i) { FormatClick(static_cast<kartix::ImageFormat>(i)); });
  Exit1 = file->addAction("終了", this, &TForm1::Exit1Click);

  QMenu* edit = menuBar()->addMenu("編集");
  Copy1 = edit->addAction("コピー", this, &TForm1::CopyClick);
  ClipboardClear1 = edit->addAction("ｸﾘｯﾌﾟﾎﾞｰﾄﾞｸﾘｱ", this, &TForm1::ClipboardClearClick);
  const char* const zoom_steps[3] = {"小   　25000", "標準　50000", "大　　100000"};
  radio_menu(edit->addMenu("縮尺ｽﾃｯﾌﾟ"), zoom_steps, ZoomSteps,
             [this](int i) { ZoomStepClick(kartix::kZoomSteps[i]); });
  const char* const move_steps[3] = {"極小 　　2500", "小　　　　5000", "標準　 10000"};
  radio_menu(edit->addMenu("移動ｽﾃｯﾌﾟ"), move_steps, MoveSteps,
             [this](int i) { MoveStepClick(kartix::kMoveSteps[i]); });
  const char* const reductions[3] = {"1/1　標準　", "1/2", "1/5"};
  radio_menu(edit->addMenu("縮小ｻｲｽﾞ"), reductions, ReductionItems,
             [this](int i) { ReductionClick(kartix::kReductions[i]); });

  QMenu* view = menuBar()->addMenu("表示");
  N3 = view->addAction("標準範囲", this, &TForm1::N3Click);
  N4 = view->addAction("全域", this, &TForm1::N4Click);
  // The credit of the map data, drawn at the top left of the map.
  RegNo = view->addAction("出典表示");
  RegNo->setCheckable(true);
  RegNo->setChecked(true);
  // triggered passes the new checked state, which starts as true.
  connect(RegNo, &QAction::triggered, this, [this](bool on) { OptionClick(Option::kDataCredit, on); });

  QMenu* help = menuBar()->addMenu("ヘルプ");
  Tutorial1 = help->addAction("使い方", this, &TForm1::Tutorial1Click);
  readmehtm1 = help->addAction("readme.htmを開く", this, &TForm1::readmehtm1Click);
  N8 = help->addAction("Kartixのホームページ", this, &TForm1::N8Click);
  N1 = help->addAction("バージョン情報", this, &TForm1::N1Click);
}
