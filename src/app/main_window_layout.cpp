// The main window's controls and menus, in a column left of the map.
#include <QActionGroup>
#include <QFrame>
#include <QMenuBar>
#include <QRadioButton>

#include "app/data_credit_lines.h"
#include "app/main_window.h"
#include "app/program_identity.h"
#include "app/widgets.h"
#include "session/map_size.h"

using kartix::ColourGroup;
using kartix::Option;
using widgets::Text;

// Every control gets a fixed pixel rectangle in the client's coordinates; the column on the left
// ends near x 230, where the map's scroll area begins.
void MainWindow::buildControls(QWidget* client) {
  // Top left: the thumbnail, the title and the data credit.
  thumbnail = new PictureView(client);
  thumbnail->setGeometry(6, 6, 70, 70);
  thumbnail->setToolTip("バージョン情報");
  connect(thumbnail, &PictureView::clicked, this, &MainWindow::onAboutClicked);
  thumbnail->setPlaceholder(emblem_);  // until the fifth redraw
  Text(client, "白地図", {84, 6, 140, 24}, 20, true);
  Text(client, identity::kShortTitle, {84, 30, 140, 18}, 12, true);
  Text(client, DataCreditLine(0), {84, 50, 150, 14}, 10);
  Text(client, DataCreditLine(1), {84, 62, 150, 14}, 10);

  // Navigation: the spinners, the width, centre setting, the map constants.
  Text(client, "西", {6, 84, 16, 20});
  eastWestSpinner = new ArrowPair(Qt::Horizontal, client);
  eastWestSpinner->setGeometry(22, 84, 40, 20);
  eastWestSpinner->setToolTip("左へ　/　右へ");
  Text(client, "東", {64, 84, 16, 20});
  Text(client, "縮小", {86, 84, 30, 20});
  // The zoom spinner gets no tool tip; the captions on either side of it stand in for one.
  zoomSpinner = new ArrowPair(Qt::Horizontal, client);
  zoomSpinner->setGeometry(116, 84, 40, 20);
  Text(client, "拡大", {158, 84, 30, 20});
  Text(client, "北", {212, 80, 16, 18});
  northSouthSpinner = new ArrowPair(Qt::Vertical, client);
  northSouthSpinner->setGeometry(192, 80, 18, 40);
  northSouthSpinner->setToolTip("上へ　/　下へ");
  Text(client, "南", {212, 102, 16, 18});
  // Each lambda binds its spinner's kartix::SpinnerControl and passes on the direction that
  // ArrowPair emits.
  connect(eastWestSpinner, &ArrowPair::clicked, this,
          [this](int d) { onSpinnerClicked(kartix::SpinnerControl::kEastWest, d); });
  connect(northSouthSpinner, &ArrowPair::clicked, this,
          [this](int d) { onSpinnerClicked(kartix::SpinnerControl::kNorthSouth, d); });
  connect(zoomSpinner, &ArrowPair::clicked, this,
          [this](int d) { onSpinnerClicked(kartix::SpinnerControl::kZoom, d); });
  Text(client, "幅", {6, 110, 16, 20});
  // The width label starts empty and is filled from session_.width_text.
  widthLabel = Text(client, "", {22, 110, 70, 20});
  centreButton = new QPushButton("＋", client);
  centreButton->setGeometry(96, 108, 26, 24);
  centreButton->setToolTip("地図中心位置を指定");
  connect(centreButton, &QPushButton::clicked, this, &MainWindow::onCentreClicked);
  Text(client, "中心指定", {124, 110, 60, 20});
  constantsBox = new QCheckBox(client);
  constantsBox->setGeometry(6, 134, 20, 20);
  constantsBox->setToolTip("地図定数表示");
  Text(client, "地図定数", {26, 134, 70, 20})->setToolTip("地図定数を表示");
  connect(constantsBox, &QCheckBox::clicked, this, &MainWindow::onConstantsBoxClicked);

  // Range selection on its lime-green panel.
  auto* range_panel = new QFrame(client);
  // Its children, the buttons and the box below, are placed in the panel's own coordinates, so a
  // child at x 5 sits at x 11 of the client.
  range_panel->setGeometry(6, 158, 224, 38);
  range_panel->setFrameShape(QFrame::Panel);
  range_panel->setFrameShadow(QFrame::Raised);
  // Without auto-fill the Window colour set in the palette would not be painted behind the
  // children.
  range_panel->setAutoFillBackground(true);
  QPalette lime = range_panel->palette();
  lime.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  range_panel->setPalette(lime);
  stepBackButton = new QPushButton("戻す", range_panel);
  stepBackButton->setGeometry(5, 7, 40, 25);
  stepBackButton->setToolTip("一つ前の地図範囲に戻す");
  connect(stepBackButton, &QPushButton::clicked, this, &MainWindow::onStepBackClicked);
  Text(range_panel, "ｺﾋﾟｰ", {49, 9, 26, 20})->setToolTip("指定範囲をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ切り抜きｺﾋﾟｰ");
  copyCropBox = new QCheckBox(range_panel);
  copyCropBox->setGeometry(74, 9, 18, 20);
  copyCropBox->setToolTip("指定範囲をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ切り抜きｺﾋﾟｰ");
  connect(copyCropBox, &QCheckBox::clicked, this, &MainWindow::onCopyCropClicked);
  rangeButton = new PictureButton(range_panel);
  rangeButton->setGeometry(94, 7, 75, 25);
  rangeButton->setCaption("範囲指定");
  rangeButton->setToolTip("マウスドラッグで拡大範囲指定");
  connect(rangeButton, &PictureButton::clicked, this, &MainWindow::onRangeClicked);
  cancelRangeButton = new QPushButton("ｷｬﾝｾﾙ", range_panel);
  cancelRangeButton->setGeometry(173, 7, 46, 25);
  cancelRangeButton->setToolTip("範囲指定を中止する");
  connect(cancelRangeButton, &QPushButton::clicked, this, &MainWindow::onCancelRangeClicked);

  // Buttons.
  wholeAreaButton = new QPushButton("全域", client);
  // Wide enough for its second caption, 標準範囲.
  wholeAreaButton->setGeometry(6, 202, 58, 24);
  wholeAreaButton->setToolTip("日本全域を表示");
  connect(wholeAreaButton, &QPushButton::clicked, this, &MainWindow::onWholeAreaClicked);
  circlesButton = new QPushButton("距離円", client);
  circlesButton->setGeometry(66, 202, 44, 24);
  circlesButton->setToolTip("距離円（同心円）を描く");
  connect(circlesButton, &QPushButton::clicked, this, &MainWindow::onCirclesClicked);
  prefecturesButton = new QPushButton("県別設定", client);
  prefecturesButton->setGeometry(112, 202, 52, 24);
  prefecturesButton->setToolTip("都府県別設定ｳｲﾝﾄﾞｳ表示");
  connect(prefecturesButton, &QPushButton::clicked, this, &MainWindow::onPrefecturesClicked);
  paintButton = new QPushButton("ﾍﾟｲﾝﾄ", client);
  paintButton->setGeometry(166, 202, 32, 24);
  paintButton->setToolTip("地図塗り分け（新規）");
  connect(paintButton, &QPushButton::clicked, this, &MainWindow::onPaintClicked);
  labelsButton = new QPushButton("ﾗﾍﾞﾙ", client);
  labelsButton->setGeometry(200, 202, 30, 24);
  labelsButton->setToolTip("ラベル編集・表示");
  connect(labelsButton, &QPushButton::clicked, this, &MainWindow::onLabelsClicked);

  // Options.
  struct Box {
    // The field holds the address of the named member pointer, so the loop can set both that
    // member and the entry in optionBoxes.
    QCheckBox** field;
    Option option;
    const char* caption;
    QRect at;
  };
  const Box boxes[] = {{&bordersBox, Option::kBorders, "都府県界---", {8, 232, 96, 20}},
                       {&dottedBox, Option::kDotted, "点線", {106, 232, 56, 20}},
                       {&lakesBox, Option::kLakes, "湖沼", {164, 232, 60, 20}},
                       {&centreMarkBox, Option::kCentreMark, "中心", {8, 254, 56, 20}},
                       {&smallIslandsBox, Option::kSmallIslands, "小島", {66, 254, 56, 20}},
                       {&fourIslandsBox, Option::kFourIslandsOnly, "四島のみ", {124, 254, 96, 20}},
                       {&graticuleBox, Option::kGraticule, "経緯度線", {8, 276, 80, 20}},
                       {&oneDegreeBox, Option::kOneDegree, "１度ごと", {90, 276, 80, 20}},
                       {&scaleBarBox, Option::kScaleBar, "尺度", {172, 276, 56, 20}}};
  for (const Box& b : boxes) {
    auto* box = new QCheckBox(b.caption, client);
    box->setGeometry(b.at);
    *b.field = box;
    // The entry is indexed by the Option's integer value. This table fills nine of the ten
    // entries; any entry it does not set keeps the null pointer from its {} initialiser.
    optionBoxes[static_cast<int>(b.option)] = box;
    // The init capture copies each box's own Option, so every lambda reports the option of its own
    // box.
    connect(box, &QCheckBox::clicked, this, [this, option = b.option](bool on) { onOptionClicked(option, on); });
  }
  // The loop has already set scaleBarBox through its field pointer, so it can be used here.
  scaleBarBox->setToolTip("ドラッグして移動可");

  // The colour groups, two by two.
  for (int g = 0; g < 4; ++g) {
    // The four group boxes sit two to a row: g % 2 picks the column and g / 2 the row. For g = 3
    // that gives x 6 + 114 = 120 and y 300 + 66 = 366.
    const auto group = static_cast<ColourGroup>(g);
    auto* box = new QGroupBox(QString::fromUtf8(kartix::ColourGroupCaption(group).data()), client);
    box->setGeometry(6 + (g % 2) * 114, 300 + (g / 2) * 66, 110, 62);
    colourGroups[g] = new QButtonGroup(box);
    const auto& items = kartix::ColourGroupItems(group);
    for (int i = 0; i < 4; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(items[i].caption.data(), int(items[i].caption.size())), box);
      // Inside each group box the radio buttons sit two by two, and odd-numbered items are wider.
      // For i = 3 the rectangle is x 54, y 38, width 58.
      b->setGeometry(6 + (i % 2) * 48, 18 + (i / 2) * 20, i % 2 ? 58 : 46, 20);
      // The button's id is its item index from 0 to 3, and the handler receives it as the item.
      colourGroups[g]->addButton(b, i);
    }
    // idToggled fires for the button turning off as well as the one turning on. Checking checked
    // means the handler runs once for each choice.
    connect(colourGroups[g], &QButtonGroup::idToggled, this, [this, group](int id, bool checked) {
      if (checked) onColourItemChosen(group, id);
    });
  }

  // Map size.
  mapSizeBox = new QGroupBox("地図ｻｲｽﾞ", client);
  mapSizeBox->setGeometry(6, 434, 224, 44);
  mapSizeGroup = new QButtonGroup(mapSizeBox);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(mapSizeBox);
    // The three buttons step 72 pixels across, at x 8, 80 and 152, and no caption is set here.
    b->setGeometry(8 + 72 * i, 18, 68, 20);
    mapSizeGroup->addButton(b, i);
  }
  connect(mapSizeGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) onMapSizeChosen(id);
  });

  // Readouts.
  longitudeLabel = Text(client, "経度", {8, 484, 112, 18});
  latitudeLabel = Text(client, "緯度", {120, 484, 112, 18});
  mapXLabel = Text(client, "", {8, 504, 100, 18});
  mapYLabel = Text(client, "", {120, 504, 100, 18});
  Text(client, "距離", {8, 524, 36, 18})->setToolTip("ドラッグした２点間距離");
  distanceLabel = Text(client, "２点間距離", {46, 524, 150, 18});
  Text(client, "辺長", {8, 544, 36, 18})->setToolTip("地図表示範囲　平方キロ");
  sideLengthLabel = Text(client, "", {46, 544, 150, 18});

  // Bottom.
  exitButton = new QPushButton("終了", client);
  exitButton->setGeometry(6, 584, 70, 28);
  connect(exitButton, &QPushButton::clicked, this, &MainWindow::onExitClicked);
  copyButton = new QPushButton("コピー", client);
  copyButton->setGeometry(80, 584, 72, 28);
  copyButton->setToolTip("クリップボードにコピー");
  connect(copyButton, &QPushButton::clicked, this, &MainWindow::onCopyClicked);
  saveButton = new QPushButton("保存", client);
  saveButton->setGeometry(156, 584, 72, 28);
  connect(saveButton, &QPushButton::clicked, this, &MainWindow::onSaveClicked);
  const char* shortcuts[] = {"中心設定:ﾀﾞﾌﾞﾙｸﾘｯｸ", "拡大・縮小:ﾏｳｽﾎｲｰﾙ", "上下移動:SHIFT+ﾏｳｽﾎｲｰﾙ",
                             "左右移動:CTRL+ﾏｳｽﾎｲｰﾙ"};
  // The four hints run along the bottom under the map: x is 240 + 153 × i, so the last one starts
  // at 699, inside the scroll area's span from 236 to 852.
  for (int i = 0; i < 4; ++i) Text(client, shortcuts[i], {240 + 153 * i, 624, 152, 18}, 11);
  Text(client, DataCreditLine(0), {6, 616, 230, 14}, 10);
  Text(client, DataCreditLine(1), {6, 630, 230, 14}, 10);

  // The map.
  mapScroll = new QScrollArea(client);
  mapScroll->setGeometry(236, 2, 616, 616);
  // With widgetResizable false the picture keeps its own size, and the scroll bars move across it
  // instead of shrinking it to the viewport.
  mapScroll->setWidgetResizable(false);
  // The picture is made without a parent; setWidget gives the scroll area ownership of it.
  mapPicture = new PictureView;
  // Mouse tracking makes Qt deliver move events with no button held, so the readouts follow the
  // pointer.
  mapPicture->setMouseTracking(true);
  mapPicture->setCursor(Qt::CrossCursor);
  mapScroll->setWidget(mapPicture);
  // This pairs with eventFilter, which takes wheel events over the map away from the scroll area.
  mapScroll->viewport()->installEventFilter(this);
  connect(mapPicture, &PictureView::pressed, this, &MainWindow::onMapPressed);
  connect(mapPicture, &PictureView::moved, this, &MainWindow::onMapMoved);
  connect(mapPicture, &PictureView::released, this, &MainWindow::onMapReleased);
  connect(mapPicture, &PictureView::doubleClicked, this, &MainWindow::onMapDoubleClicked);
}

void MainWindow::buildMenus() {
  // A submenu of three items of which one is checked.
  auto radio_menu = [this]<std::size_t N>(QMenu* menu, const char* const(&captions)[N], std::array<QAction*, N>& items,
                                          auto&& on_click) {
    auto* group = new QActionGroup(this);
    for (int i = 0; i < static_cast<int>(N); ++i) {
      items[i] = menu->addAction(captions[i]);
      items[i]->setCheckable(true);
      group->addAction(items[i]);
      // The lambda copies the index i, and the caller's on_click turns it into the value that
      // handler needs.
      connect(items[i], &QAction::triggered, this, [on_click, i] { on_click(i); });
    }
  };

  QMenu* file = menuBar()->addMenu("ファイル");
  // The standard key sequences map to each platform's usual shortcuts for new, open and save.
  newItem = file->addAction("新規", QKeySequence::New, this, &MainWindow::onNewClicked);
  openItem = file->addAction("開く…", QKeySequence::Open, this, &MainWindow::onOpenClicked);
  saveDocumentItem = file->addAction("上書き保存", QKeySequence::Save, this, &MainWindow::onSaveDocumentClicked);
  saveDocumentAsItem =
      file->addAction("名前を付けて保存…", QKeySequence("Ctrl+Shift+S"), this, &MainWindow::onSaveDocumentAsClicked);
  file->addSeparator();
  // The recent-document items start hidden; refreshDocument shows only those with a document to
  // name.
  for (int i = 0; i < static_cast<int>(recentItems.size()); ++i) {
    // Each item captures its own index, and onRecentChosen checks it against the list's current
    // length.
    recentItems[i] = file->addAction(QString(), this, [this, i] { onRecentChosen(i); });
    recentItems[i]->setVisible(false);
  }
  file->addSeparator();
  // The captions are in kartix::ImageFormat order, because radio_menu's index is cast straight to
  // that enum.
  const char* const formats[5] = {"PNGファイル", "JPEGファイル", "BMPファイル", "SVGファイル", "PDFファイル"};
  pageItem = file->addAction("印刷レイアウト…", this, &MainWindow::onPageClicked);
  radio_menu(file->addMenu("地図画像保存形式"), formats, formatItems,
             [this](int i) { onFormatChosen(static_cast<kartix::ImageFormat>(i)); });
  exitItem = file->addAction("終了", this, &MainWindow::onExitClicked);

  QMenu* edit = menuBar()->addMenu("編集");
  copyItem = edit->addAction("コピー", this, &MainWindow::onCopyClicked);
  clearClipboardItem = edit->addAction("ｸﾘｯﾌﾟﾎﾞｰﾄﾞｸﾘｱ", this, &MainWindow::onClearClipboardClicked);
  paintItem = edit->addAction("ペイント", this, &MainWindow::onPaintClicked);
  labelsItem = edit->addAction("ラベル", this, &MainWindow::onLabelsClicked);
  const char* const zoom_steps[3] = {"小   　25000", "標準　50000", "大　　100000"};
  // The menu index selects the value from kartix::kZoomSteps, so the captions must stay in that
  // array's order; the same holds for the move steps and reductions below.
  radio_menu(edit->addMenu("縮尺ｽﾃｯﾌﾟ"), zoom_steps, zoomStepItems,
             [this](int i) { onZoomStepChosen(kartix::kZoomSteps[i]); });
  const char* const move_steps[3] = {"極小 　　2500", "小　　　　5000", "標準　 10000"};
  radio_menu(edit->addMenu("移動ｽﾃｯﾌﾟ"), move_steps, moveStepItems,
             [this](int i) { onMoveStepChosen(kartix::kMoveSteps[i]); });
  const char* const reductions[3] = {"1/1　標準　", "1/2", "1/5"};
  radio_menu(edit->addMenu("縮小ｻｲｽﾞ"), reductions, reductionItems,
             [this](int i) { onReductionChosen(kartix::kReductions[i]); });

  QMenu* view = menuBar()->addMenu("表示");
  prefecturesItem = view->addAction("県別ハイライト", this, &MainWindow::onPrefecturesClicked);
  standardRangeItem = view->addAction("標準範囲", this, &MainWindow::onStandardRangeItem);
  wholeAreaItem = view->addAction("全域", this, &MainWindow::onWholeAreaItem);
  circlesItem = view->addAction("距離円（同心円）を描く", this, &MainWindow::onCirclesClicked);
  dataMapItem = view->addAction("統計地図…", this, &MainWindow::onDataMapClicked);
  municipalItem = view->addAction("市区町村…", this, &MainWindow::onMunicipalClicked);
  // The credit of the map data, drawn at the top left of the map.
  dataCreditItem = view->addAction("出典表示");
  // The item starts checked. Each trigger passes its new checked state to onOptionClicked as
  // Option::kDataCredit, the one option without a check box.
  dataCreditItem->setCheckable(true);
  dataCreditItem->setChecked(true);
  connect(dataCreditItem, &QAction::triggered, this, [this](bool on) { onOptionClicked(Option::kDataCredit, on); });

  QMenu* help = menuBar()->addMenu("ヘルプ");
  usageItem = help->addAction("使い方", this, &MainWindow::onUsageClicked);
  readmeItem = help->addAction("readme.htmを開く", this, &MainWindow::onReadmeClicked);
  homePageItem = help->addAction("Kartixのホームページ", this, &MainWindow::onHomePageClicked);
  // The about item calls the same handler as a click on the thumbnail.
  aboutItem = help->addAction("バージョン情報", this, &MainWindow::onAboutClicked);
}
