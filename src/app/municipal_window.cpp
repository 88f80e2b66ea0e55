/*
 * Builds the municipal tool window and keeps it in step with the session. Each control hands its
 * change to the session's setters through onClick or act, and refresh reads
 * session_.municipal_window and the document's municipal overlay back into the controls. rows_
 * mirrors the list's rows, so a box's change can be mapped to its area. It also lets refresh
 * decide whether the list must be rebuilt. The list is filled only while the window is visible and
 * a municipal map exists.
 */
#include "app/municipal_window.h"

#include <QButtonGroup>
#include <QGroupBox>

#include "app/widgets.h"
#include "engine/prefectures.h"

using widgets::Button;
using widgets::Check;
using widgets::Combo;
using widgets::Edit;
using widgets::Q;
using widgets::ShowIndex;
using widgets::Text;

namespace {

// In the order of kartix::WardBorders.
const char* const kWardLineItems[] = {"そのまま", "薄く", "描かない"};

}  // namespace

MunicipalWindow::MunicipalWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, " 市区町村", {420, 500}, parent) {
  // build must run first, because connectControls connects the widgets that build creates.
  build();
  connectControls();
}

void MunicipalWindow::build() {
  Text(this, "都道府県", {8, 8, 56, 24});
  prefectureCombo = Combo(this, {66, 8, 120, 24});
  // Index 0 is the whole country, so prefecture p sits at index p + 1. The activated handler and
  // refresh both convert with that offset.
  prefectureCombo->addItem("全国");
  for (int p = 0; p < kartix::kPrefectureCount; ++p)
    prefectureCombo->addItem(Q(std::string(kartix::PrefectureName(p))));
  Text(this, "検索", {198, 8, 32, 24});
  searchEdit = Edit(this, {232, 8, 180, 24});
  searchEdit->setPlaceholderText("名前の一部");
  searchEdit->setClearButtonEnabled(true);
  municipalityList = new QListWidget(this);
  municipalityList->setGeometry(8, 40, 404, 260);
  municipalityList->setToolTip("チェックした市区町村をハイライトの色で塗ります（色は県別設定のハイライト）");

  auto* wards = new QGroupBox("政令指定都市", this);
  wards->setGeometry(8, 306, 404, 56);
  wardsButton = new QRadioButton("区を表示", wards);
  wardsButton->setGeometry(10, 22, 90, 24);
  citiesButton = new QRadioButton("市でまとめる", wards);
  citiesButton->setGeometry(104, 22, 110, 24);
  Text(wards, "区界", {224, 22, 32, 24});
  wardLinesCombo = Combo(wards, {258, 22, 136, 24});
  // The combo's index is cast straight to kartix::WardBorders, so these items must keep the enum's
  // order.
  for (const char* item : kWardLineItems) wardLinesCombo->addItem(item);
  wardLinesCombo->setToolTip("同じ市の区と区の境界線");

  auto* lines = new QGroupBox("境界線", this);
  lines->setGeometry(8, 368, 404, 56);
  bordersBox = Check(lines, "市区町村界", {10, 22, 100, 24});
  dottedBox = Check(lines, "点線", {116, 22, 60, 24});
  Text(lines, "色", {188, 22, 20, 24});
  borderSwatch = widgets::Swatch(lines, {210, 24, 20, 20});
  borderColourButton = Button(lines, "...", {234, 22, 30, 24}, "市区町村界の色");

  areaOnlyBox = Check(this, "県域のみ", {8, 432, 90, 24});
  areaOnlyBox->setToolTip("チェックした市区町村だけを描く");
  pickButton = Button(this, "地図で選ぶ", {104, 430, 96, 28}, "地図をクリックして市区町村を選ぶ・外す（市区町村選択）");
  pickButton->setCheckable(true);
  clearButton = Button(this, "すべて外す", {224, 430, 96, 28});
  closeButton = Button(this, "閉じる", {332, 430, 80, 28});
  statusLabel = Text(this, "", {8, 466, 404, 28});
  statusLabel->setWordWrap(true);
  statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MunicipalWindow::connectControls() {
  onClick(bordersBox, [this](bool on) { kartix::SetMunicipalBorders(session_, on); });
  onClick(dottedBox, [this](bool on) { kartix::SetMunicipalDotted(session_, on); });
  onClick(areaOnlyBox, [this](bool on) { kartix::SetMunicipalAreaOnly(session_, on); });
  onClick(wardsButton, [this](bool) { kartix::SetMergeWards(session_, false); });
  onClick(citiesButton, [this](bool) { kartix::SetMergeWards(session_, true); });
  onClick(borderColourButton, [this](bool) { kartix::ChooseMunicipalBorderColour(session_, ports_.dialogs); });
  onClick(pickButton, [this](bool on) { kartix::SetMunicipalPicking(session_, on); });
  onClick(clearButton, [this](bool) { kartix::ClearMunicipalities(session_); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
  // activated fires only on a user's choice, not when refresh sets the index, so refreshing does
  // not loop back into the session.
  connect(wardLinesCombo, &QComboBox::activated, this,
          [this](int i) { act([this, i] { kartix::SetWardBorders(session_, static_cast<kartix::WardBorders>(i)); }); });
  connect(prefectureCombo, &QComboBox::activated, this, [this](int i) {
    // Index 0 maps to kAllPrefectures. Index 5, for example, maps to prefecture 4.
    act([this, i] { kartix::ChooseMunicipalPrefecture(session_, i == 0 ? kartix::kAllPrefectures : i - 1); });
  });
  // textEdited, unlike textChanged, ignores the text that refresh writes back, so only typing
  // updates the search.
  connect(searchEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    act([this, text] { session_.municipal_window.search = text.toStdString(); });
  });
  connect(municipalityList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = municipalityList->row(item);
    // Rows outside rows_ are ignored, and so is a box whose state already matches rows_. This
    // leaves only real user changes to reach SetMunicipalityChosen.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const bool chosen = item->checkState() == Qt::Checked;
    if (chosen == rows_[row].chosen) return;
    act([this, row, chosen] { kartix::SetMunicipalityChosen(session_, rows_[row].area, chosen); });
  });
}

void MunicipalWindow::showOrRaise() {
  ToolWindow::showOrRaise();
  // Once the window is up, a municipal map is looked up for the session. Only if one is available
  // is it passed to ListPrefectureAtCentre.
  act([this] {
    if (const kartix::MunicipalMap* map = kartix::MunicipalMapFor(session_, ports_))
      kartix::ListPrefectureAtCentre(session_, *map);
  });
}

void MunicipalWindow::hideEvent(QHideEvent* event) {
  // Closed (閉じる or the frame's close), the window takes its picking
  // with it; a hiding by the window system is not the user's closing.
  // Nothing on the map changes, so nothing is redrawn.
  if (!event->spontaneous() && session_.municipal_window.picking) kartix::SetMunicipalPicking(session_, false);
  ToolWindow::hideEvent(event);
}

void MunicipalWindow::refresh() {
  const kartix::MunicipalWindowState& w = session_.municipal_window;
  const kartix::MunicipalOverlay& m = session_.doc.overlays.municipal;
  // This is the inverse of the combo's offset: kAllPrefectures shows index 0, and prefecture p
  // shows index p + 1.
  ShowIndex(prefectureCombo, w.prefecture == kartix::kAllPrefectures ? 0 : w.prefecture + 1);
  widgets::ShowText(searchEdit, w.search);
  // The list: rebuilt only when its rows differ, so that it keeps its
  // scrolling while boxes are ticked; not looked at while the window is
  // hidden (it is refreshed as it opens).
  std::vector<kartix::MunicipalRow> rows;
  // When there is no map or the window is hidden, rows stays empty, so a list that had rows is
  // cleared.
  if (m.map && isVisible()) rows = kartix::MunicipalRows(*m.map, m, w.prefecture, w.search);
  // Rows are compared by area and name only. A change in the chosen flag alone updates the check
  // boxes without a rebuild.
  const bool same = rows.size() == rows_.size() &&
                    std::equal(rows.begin(), rows.end(), rows_.begin(),
                               [](const auto& a, const auto& b) { return a.area == b.area && a.name == b.name; });
  {
    // The blocker keeps the clearing, the new items and setCheckState from firing itemChanged,
    // which would otherwise send each box's state back to the session.
    const QSignalBlocker block(municipalityList);
    if (!same) {
      municipalityList->clear();
      for (const kartix::MunicipalRow& r : rows) {
        auto* item = new QListWidgetItem(Q(r.name), municipalityList);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      }
    }
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
      municipalityList->item(i)->setCheckState(rows[i].chosen ? Qt::Checked : Qt::Unchecked);
  }
  rows_ = std::move(rows);
  bordersBox->setChecked(m.borders);
  dottedBox->setChecked(m.dotted);
  areaOnlyBox->setChecked(m.area_only);
  wardsButton->setChecked(!m.merge_wards);
  citiesButton->setChecked(m.merge_wards);
  ShowIndex(wardLinesCombo, static_cast<int>(m.wards));
  // The ward-border choice is greyed out while wards are merged into their cities.
  wardLinesCombo->setEnabled(!m.merge_wards);
  widgets::ShowColour(borderSwatch, m.border);
  pickButton->setChecked(w.picking);
  // Without a loaded map, the list, picking, clearing and 県域のみ have nothing to act on, so they are
  // disabled.
  const bool readable = m.map != nullptr;
  for (QWidget* c : std::initializer_list<QWidget*>{municipalityList, pickButton, clearButton, areaOnlyBox})
    c->setEnabled(readable);
  // A status from the session takes precedence. Otherwise the selection's size is shown; 3
  // selected areas, for example, read "3 市区町村を選択中".
  statusLabel->setText(Q(w.status.empty() ? std::to_string(m.selection.size()) + " 市区町村を選択中" : w.status));
}
