/*
 * Builds the data-map tool window's controls at fixed positions, connects each control to a kartix
 * data-map call, and redraws every control from the session in refresh. The widgets hold no state
 * of their own: a click or edit goes through onClick or act into the session, and refresh copies
 * session_.doc.overlays.data_map and session_.data_map_window back into them. Most handlers listen
 * to activated, editingFinished, textEdited or clicked, which Qt emits only for user actions. So
 * refresh's writes do not call them again. The one exception is the spin box's valueChanged, which
 * is blocked while refresh writes.
 */
#include "app/data_map_window.h"

#include <QGroupBox>
#include <QSignalBlocker>

#include "app/widgets.h"
#include "overlays/data_map.h"
#include "overlays/data_map_texts.h"

using widgets::Button;
using widgets::Check;
using widgets::Combo;
using widgets::Edit;
using widgets::Q;
using widgets::ShowIndex;
using widgets::ShowItems;
using widgets::ShowText;
using widgets::Text;

namespace {

// In the order of kartix::ClassMethod and kartix::LegendPlace.
const char* const kMethodItems[] = {"分位数", "等間隔", "自然分類（Jenks）", "手動"};
// The position of each legend item is its kartix::LegendPlace value: the handler casts the
// activated index to it, and refreshSettings casts the place back to an index.
const char* const kLegendItems[] = {"自動", "右下", "左下", "右上", "左上", "なし"};

// Converts engine strings to a QStringList in the same order, so a list index still matches the
// engine's index. An empty vector gives an empty list.
QStringList Items(const std::vector<std::string>& texts) {
  QStringList items;
  for (const std::string& t : texts) items << Q(t);
  return items;
}

}  // namespace

// build must come before connectControls, because the connections need the widget pointers that
// build creates.
DataMapWindow::DataMapWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, " 統計地図", {560, 540}, parent) {
  build();
  connectControls();
}

void DataMapWindow::build() {
  openButton = Button(this, "ファイルを開く…", {8, 8, 112, 26}, "CSV やタブ区切りの表を読み込む");
  pasteButton = Button(this, "貼り付け", {124, 8, 80, 26}, "表計算ソフトでコピーした表を読み込む");
  sourceLabel = Text(this, "", {214, 8, 338, 26});

  Text(this, "地域の列", {8, 42, 60, 24});
  keyCombo = Combo(this, {70, 42, 196, 24});
  Text(this, "値の列", {280, 42, 48, 24});
  valueCombo = Combo(this, {330, 42, 222, 24});

  areasCaption = Text(this, "都道府県と値", {8, 72, 268, 20});
  Text(this, "表の誤り", {284, 72, 268, 20});
  areaList = new QListWidget(this);
  areaList->setGeometry(8, 92, 268, 170);
  faultList = new QListWidget(this);
  faultList->setGeometry(284, 92, 268, 170);
  // Fault lines wrap in full instead of being cut off with an ellipsis, so a long message stays
  // readable in the narrow list.
  faultList->setWordWrap(true);
  faultList->setTextElideMode(Qt::ElideNone);

  auto* classes = new QGroupBox("階級", this);
  classes->setGeometry(8, 270, 544, 56);
  Text(classes, "分類", {10, 22, 32, 24});
  methodCombo = Combo(classes, {44, 22, 136, 24});
  // The items are added in kMethodItems order, so the combo index equals the kartix::ClassMethod
  // value used by the handler and by refreshSettings.
  for (const char* item : kMethodItems) methodCombo->addItem(item);
  Text(classes, "階級数", {192, 22, 44, 24});
  classesSpin = new QSpinBox(classes);
  classesSpin->setGeometry(238, 22, 48, 24);
  // Setting the range here means a later setValue is clamped by QSpinBox to between kFewestClasses
  // and kMostClasses.
  classesSpin->setRange(kartix::kFewestClasses, kartix::kMostClasses);
  Text(classes, "区切り", {298, 22, 40, 24});
  breaksEdit = Edit(classes, {340, 22, 194, 24});
  breaksEdit->setPlaceholderText("例 1000,2500,5000");
  breaksEdit->setToolTip("手動の階級の区切り：数をコンマで区切って小さい順に（Enter で決定）");

  auto* colours = new QGroupBox("配色", this);
  colours->setGeometry(8, 332, 544, 56);
  paletteCombo = Combo(colours, {10, 22, 200, 24});
  // There is one item per scheme, in PaletteSchemes order, so an index i means schemes[i] both in
  // the handler and in refreshSettings. refreshSettings later rewrites each item's text for the
  // current class count.
  for (const kartix::PaletteScheme& scheme : kartix::PaletteSchemes())
    paletteCombo->addItem(Q(std::string(scheme.name)));
  paletteCombo->setToolTip(Q(std::string(kartix::kColourBlindSafeMark) + " 色覚の多様性に配慮した配色　" +
                             kartix::kColourBlindMaybeMark + " 条件によって配慮"));
  reversedBox = Check(colours, "逆順", {220, 22, 60, 24});
  Text(colours, "データなし", {290, 22, 66, 24});
  noDataSwatch = widgets::Swatch(colours, {358, 24, 20, 20});
  noDataButton = Button(colours, "...", {382, 22, 30, 24}, "値のない都道府県の色");
  hatchBox = Check(colours, "斜線", {424, 22, 60, 24});
  hatchBox->setToolTip("値のない都道府県に斜線を引く");

  auto* legend = new QGroupBox("凡例", this);
  legend->setGeometry(8, 394, 544, 56);
  Text(legend, "位置", {10, 22, 32, 24});
  legendCombo = Combo(legend, {44, 22, 72, 24});
  for (const char* item : kLegendItems) legendCombo->addItem(item);
  legendCombo->setToolTip("自動：陸地にいちばんかからない隅");
  Text(legend, "タイトル", {126, 22, 50, 24});
  titleEdit = Edit(legend, {178, 22, 150, 24});
  Text(legend, "単位", {338, 22, 32, 24});
  unitEdit = Edit(legend, {372, 22, 90, 24});
  countsBox = Check(legend, "件数", {472, 22, 62, 24});
  countsBox->setToolTip("階級ごとの都道府県の数を書く");

  shownBox = Check(this, "表示", {8, 460, 80, 24});
  shownBox->setToolTip("統計地図を表示");
  clearButton = Button(this, "クリア", {384, 458, 80, 28}, "統計地図の表を消去");
  closeButton = Button(this, "閉じる", {472, 458, 80, 28});
  statusLabel = Text(this, "", {8, 494, 544, 40});
  statusLabel->setWordWrap(true);
  statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DataMapWindow::connectControls() {
  onClick(openButton, [this](bool) { kartix::OpenDataMapTable(session_, ports_); });
  onClick(pasteButton, [this](bool) { kartix::PasteDataMapTable(session_, ports_.clipboard); });
  onClick(noDataButton, [this](bool) { kartix::ChooseDataMapNoDataColour(session_, ports_.dialogs); });
  onClick(clearButton, [this](bool) { kartix::ClearDataMap(session_, ports_.dialogs); });
  onClick(reversedBox, [this](bool on) { kartix::SetDataMapReversed(session_, on); });
  onClick(hatchBox, [this](bool on) { kartix::SetDataMapHatch(session_, on); });
  onClick(countsBox, [this](bool on) { kartix::SetDataMapCounts(session_, on); });
  onClick(shownBox, [this](bool on) { kartix::SetDataMapShown(session_, on); });
  // Closing only hides the window; the data map stays in the session.
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);

  connect(keyCombo, &QComboBox::activated, this, [this](int i) {
    // Combo indices start at 0 and column numbers start at 1, hence i + 1. For example, picking
    // the third item makes the key column 3. The other column is passed unchanged from the window
    // state, and refreshTable undoes the shift with - 1.
    act([this, i] { kartix::ChooseDataMapColumns(session_, i + 1, session_.data_map_window.value_column); });
  });
  connect(valueCombo, &QComboBox::activated, this, [this](int i) {
    act([this, i] { kartix::ChooseDataMapColumns(session_, session_.data_map_window.key_column, i + 1); });
  });
  connect(methodCombo, &QComboBox::activated, this, [this](int i) {
    act([this, i] { kartix::SetDataMapMethod(session_, static_cast<kartix::ClassMethod>(i)); });
  });
  connect(classesSpin, &QSpinBox::valueChanged, this, [this](int n) {
    // valueChanged also fires on every arrow step and on setValue. Comparing with the document's
    // class count skips the call when the value already matches.
    if (n != session_.doc.overlays.data_map.classes) act([this, n] { kartix::SetDataMapClasses(session_, n); });
  });
  // The breaks take effect when the edit ends (Enter, or leaving the field),
  // not while a number is half typed.
  connect(breaksEdit, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires when focus merely leaves an unchanged field, so nothing is
    // applied unless the text was edited.
    if (!breaksEdit->isModified()) return;
    // The flag is cleared before applying, so Enter followed by leaving the field does not apply
    // the same breaks twice. A cleared flag also lets refreshSettings show the engine's
    // breaks_text again.
    breaksEdit->setModified(false);
    act([this] { kartix::SetDataMapBreaks(session_, breaksEdit->text().toStdString()); });
  });
  connect(paletteCombo, &QComboBox::activated, this, [this](int i) {
    // The scheme's name is stored rather than its index; refreshSettings finds the index again by
    // comparing names.
    act([this, i] { kartix::SetDataMapPalette(session_, std::string(kartix::PaletteSchemes()[i].name)); });
  });
  connect(legendCombo, &QComboBox::activated, this, [this](int i) {
    act([this, i] { kartix::SetDataMapLegend(session_, static_cast<kartix::LegendPlace>(i)); });
  });
  connect(titleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each keystroke updates the title. textEdited, unlike textChanged, is not emitted for text
    // set by code.
    act([this, text] { kartix::SetDataMapTitle(session_, text.toStdString()); });
  });
  connect(unitEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { act([this, text] { kartix::SetDataMapUnit(session_, text.toStdString()); }); });
}

void DataMapWindow::refresh() {
  // The table part is refreshed first, then the class, colour and legend settings.
  refreshTable();
  refreshSettings();
}

// The table: where it came from, its columns, the areas it gives the map
// and the faults of the last reading.
void DataMapWindow::refreshTable() {
  const kartix::DataMapWindowState& w = session_.data_map_window;
  const kartix::DataMapOverlay& map = session_.doc.overlays.data_map;
  // An empty source is shown as "なし".
  sourceLabel->setText("表：" + (map.source.empty() ? QString("なし") : Q(map.source)));
  // With the table at hand every column can be chosen; a document's values
  // came without theirs, so its columns are only named.
  const bool table = !w.header.empty();
  // Without a header, each combo holds a single item, the column name kept in the document; index
  // 0 selects it and the combo is disabled.
  ShowItems(keyCombo, table ? Items(kartix::ColumnItems(w.header)) : QStringList{Q(map.key_column)});
  ShowItems(valueCombo, table ? Items(kartix::ColumnItems(w.header)) : QStringList{Q(map.value_column)});
  // This converts the 1-based column back to a combo index; for example, key_column 2 selects item
  // 1.
  ShowIndex(keyCombo, table ? w.key_column - 1 : 0);
  ShowIndex(valueCombo, table ? w.value_column - 1 : 0);
  keyCombo->setEnabled(table);
  valueCombo->setEnabled(table);
  // The municipal caption counts rows only; the prefecture caption also counts the prefectures
  // that have a value.
  if (map.municipal)
    areasCaption->setText(QString("市区町村と値（%1 行）").arg(map.values.size()));
  else
    areasCaption->setText(QString("都道府県と値（%1 行，値のある都道府県 %2）")
                              .arg(map.values.size())
                              .arg(kartix::PrefecturesWithValues(map)));
  ShowItems(areaList, Items(kartix::AreaLines(map, session_.doc.overlays.municipal.map.get())));
  ShowItems(faultList, Items(w.faults));
  // A map that cannot be classed says why, in red, until it can.
  const kartix::DataMapStatus status = kartix::DataMapStatusLine(w);
  statusLabel->setText(Q(status.text));
  // An empty style sheet returns the label to its default colour once there is no fault.
  statusLabel->setStyleSheet(status.fault ? QString("color: #C00000;") : QString());
}

void DataMapWindow::refreshSettings() {
  const kartix::DataMapWindowState& w = session_.data_map_window;
  const kartix::DataMapOverlay& map = session_.doc.overlays.data_map;
  const bool manual = map.method == kartix::ClassMethod::kManual;
  ShowIndex(methodCombo, static_cast<int>(map.method));
  {
    // The blocker stops setValue from emitting valueChanged into the handler, which would
    // otherwise send the value straight back to the session.
    const QSignalBlocker block(classesSpin);
    classesSpin->setValue(map.classes);
  }
  // Manual classes are as many as the breaks make.
  classesSpin->setEnabled(!manual);
  breaksEdit->setEnabled(manual);
  // While the user has typed breaks that are not yet applied, the field keeps them instead of
  // being overwritten by the session's text.
  if (!breaksEdit->isModified()) ShowText(breaksEdit, w.breaks_text);
  // The marks follow the number of classes.
  int palette = 0;
  const auto schemes = kartix::PaletteSchemes();
  for (int i = 0; i < static_cast<int>(schemes.size()); ++i) {
    paletteCombo->setItemText(i, Q(kartix::PaletteItem(schemes[i], map.classes)));
    if (schemes[i].name == map.palette) palette = i;
  }
  ShowIndex(paletteCombo, palette);
  reversedBox->setChecked(map.reversed);
  widgets::ShowColour(noDataSwatch, map.no_data);
  hatchBox->setChecked(map.hatch_no_data);
  ShowIndex(legendCombo, static_cast<int>(map.legend));
  ShowText(titleEdit, map.title);
  // When the title is empty, the field hints at the value column's name.
  titleEdit->setPlaceholderText(Q(map.value_column));
  ShowText(unitEdit, map.unit);
  countsBox->setChecked(map.counts);
  shownBox->setChecked(map.shown);
}
