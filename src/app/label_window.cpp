/*
 * Builds the label-table window: a grid of labels with a right-click menu, plus buttons and option
 * controls. Each handler passes its value through act to a kartix label call or to
 * session_.label_window. refresh writes the label overlay and window state back into every
 * control. The grid is the one two-way control: a cell edit goes straight to SetLabelCell, while
 * refresh rewrites all cells with the grid's signals blocked so that those writes do not return as
 * edits. When the session asks for it, refresh also opens the current text cell for typing.
 */
#include "app/label_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/widgets.h"
#include "overlays/labels.h"
#include "session/label_display.h"

using widgets::Button;
using widgets::Q;
using widgets::Text;

LabelWindow::LabelWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, "　ラベルテーブル", {600, 372}, parent) {
  // The grid starts with one row. Both the header and widths give five entries, so the width loop
  // relies on kLabelColumns being at most five.
  grid = new QTableWidget(1, kartix::kLabelColumns, this);
  grid->setGeometry(8, 8, 404, 320);
  grid->setHorizontalHeaderLabels({"マーク", "経度座標", "緯度座標", "ラベル", "サイズ"});
  grid->setToolTip("選択して右クリックで移動/削除");
  const int widths[] = {48, 72, 72, 140, 46};
  for (int c = 0; c < kartix::kLabelColumns; ++c) grid->setColumnWidth(c, widths[c]);
  grid->verticalHeader()->setDefaultSectionSize(22);
  // A custom context menu is used so the move and delete actions can act on grid->currentRow() at
  // the moment they are chosen.
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(this);
  moveAction = menu->addAction("このラベルを移動します", this, &LabelWindow::onMoveChosen);
  deleteAction = menu->addAction("このラベルを削除します", this, &LabelWindow::onDeleteChosen);
  // The request gives a position in viewport coordinates; popup needs global ones.
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
  // The grid's own edits only mirror the cells into the table: the map
  // shows them at the next redraw.
  connect(grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
    // cellChanged is also emitted for text set by code, which is why refresh blocks the grid's
    // signals while filling it.
    kartix::SetLabelCell(session_, row, column, grid->item(row, column)->text().toStdString());
  });
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    // Keeping the current cell in the session lets refresh put the cursor back after it has
    // rebuilt the rows.
    session_.label_window.current_row = row, session_.label_window.current_column = column;
  });
  statusLabel = Text(this, "", {8, 340, 404, 22});

  // A shorthand so every button is parented to this window.
  auto button = [this](const char* caption, QRect at, const char* hint) { return Button(this, caption, at, hint); };
  placeButton = button("位置指定", {420, 8, 84, 26}, "ラベル位置をクリック");
  showButton = button("表示", {420, 38, 84, 26}, "ラベルを表示する");
  hideButton = button("非表示", {508, 38, 84, 26}, "ラベルを表示しない");
  clearButton = button("クリア", {508, 8, 84, 26}, "ラベルテーブルをクリア");
  saveButton = button("保存", {420, 68, 84, 26}, "ラベルテーブルを保存する");
  readButton = button("読込", {508, 68, 84, 26}, "ラベルファイルを読み込む");
  reReadButton = button("再読込", {420, 98, 84, 26}, "最後に読み込んだラベルファイルに戻す");
  appendBox = new QCheckBox("追加読込", this);
  appendBox->setGeometry(510, 100, 84, 22);
  closeButton = button("閉じる", {508, 336, 84, 28}, nullptr);

  auto* sizes = new QGroupBox("文字サイズ", this);
  sizes->setGeometry(420, 130, 172, 84);
  sizeGroup = new QButtonGroup(sizes);
  const char* factors[] = {"×0.8", "×0.9", "×1.0", "×1.2", "×1.5", "×2.0"};
  // Button ids 0 to 5 match the factors order. The id goes to SetLabelFactor, and refresh checks
  // button(w.factor_item), so factor_item must stay within 0 to 5.
  for (int i = 0; i < 6; ++i) {
    auto* b = new QRadioButton(factors[i], sizes);
    b->setGeometry(8 + (i % 3) * 54, 20 + (i / 3) * 26, 54, 22);
    sizeGroup->addButton(b, i);
  }
  fixedBox = new QCheckBox("固定", this);
  fixedBox->setGeometry(424, 218, 60, 22);
  whiteBackBox = new QCheckBox("白抜き", this);
  whiteBackBox->setGeometry(492, 218, 80, 22);
  Text(this, "文字サイズは\n6以上です", {424, 242, 90, 34});
  Text(this, "既定文字サイズ", {424, 280, 96, 22});
  defaultSize = new QSpinBox(this);
  defaultSize->setGeometry(524, 280, 56, 24);
  // The range starts at 6, matching the caption above it, and 8 is the starting size.
  defaultSize->setRange(6, 20);
  defaultSize->setValue(8);
  Text(this, "文字色", {424, 308, 50, 24});
  colourSwatch = widgets::Swatch(this, {476, 308, 24, 24});
  colourButton = button("...", {504, 308, 30, 24}, nullptr);

  connect(placeButton, &QPushButton::clicked, this, [this] { act([this] { kartix::ArmLabelPlacement(session_); }); });
  connect(showButton, &QPushButton::clicked, this, [this] { act([this] { kartix::ShowLabels(session_); }); });
  connect(hideButton, &QPushButton::clicked, this, [this] { act([this] { kartix::HideLabels(session_); }); });
  connect(clearButton, &QPushButton::clicked, this,
          [this] { act([this] { kartix::ClearLabels(session_, ports_.dialogs); }); });
  connect(saveButton, &QPushButton::clicked, this, [this] { act([this] { kartix::SaveLabels(session_, ports_); }); });
  connect(readButton, &QPushButton::clicked, this, [this] { act([this] { kartix::ReadLabels(session_, ports_); }); });
  connect(reReadButton, &QPushButton::clicked, this,
          [this] { act([this] { kartix::ReReadLabels(session_, ports_); }); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
  connect(appendBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { session_.label_window.append = on; }); });
  connect(sizeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // idToggled fires both for the button being unchecked and for the one being checked. Acting
    // only when on is true makes one call per change.
    if (on) act([this, id] { kartix::SetLabelFactor(session_, id); });
  });
  connect(fixedBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetLabelFixed(session_, on); }); });
  connect(whiteBackBox, &QCheckBox::clicked, this,
          [this](bool on) { act([this, on] { kartix::SetLabelWhiteBack(session_, on); }); });
  connect(defaultSize, &QSpinBox::valueChanged, this,
          [this](int) { act([this] { session_.label_window.default_size = defaultSize->text().toStdString(); }); });
  connect(colourButton, &QPushButton::clicked, this,
          [this] { act([this] { kartix::ChooseLabelColour(session_, ports_.dialogs); }); });
}

// A label just placed: its text cell takes the keyboard, already in edit, so
// that what the user types next is the label.
void LabelWindow::editTextCell() {
  // The request is cleared first, even when the window is hidden, so a later refresh does not
  // start the edit again.
  session_.label_window.edit_current_cell = false;
  if (!isVisible()) return;
  raise();
  activateWindow();
  grid->setFocus();
  // currentItem can be null, for example when there is no current cell; then the grid only gets
  // focus.
  if (QTableWidgetItem* cell = grid->currentItem()) {
    grid->scrollToItem(cell);
    grid->editItem(cell);
  }
}

void LabelWindow::onMoveChosen() {
  // The row under the cursor when the menu item is chosen is the label moved.
  act([this] { kartix::ArmLabelMove(session_, grid->currentRow()); });
}

void LabelWindow::onDeleteChosen() {
  act([this] { kartix::DeleteLabel(session_, grid->currentRow(), ports_.dialogs); });
}

void LabelWindow::refresh() {
  const kartix::LabelOverlay& labels = session_.doc.overlays.labels;
  const kartix::LabelWindowState& w = session_.label_window;
  {
    // At least one row is always shown; rows beyond the labels are empty.
    const QSignalBlocker block(grid);
    // For example, an empty table shows one empty row and three labels show three rows.
    const int rows = std::max<int>(1, static_cast<int>(labels.rows.size()));
    grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kartix::kLabelColumns; ++c) {
        const QString text = r < static_cast<int>(labels.rows.size()) ? Q(kartix::LabelCell(labels.rows[r], c)) : "";
        // Existing items are reused and only the missing ones are created.
        if (QTableWidgetItem* item = grid->item(r, c))
          item->setText(text);
        else
          grid->setItem(r, c, new QTableWidgetItem(text));
      }
    // Clamps a stale row; for example, current_row 5 after the table shrinks to 3 rows selects row
    // 2. Signals are still blocked, so currentCellChanged does not write the clamped cell back.
    grid->setCurrentCell(std::min(w.current_row, rows - 1), w.current_column);
  }
  statusLabel->setText(Q(w.status));
  // Done after the rows and current cell are set, so the cell that gets edited is the right one.
  if (w.edit_current_cell) editTextCell();
  saveButton->setEnabled(w.save_enabled);
  appendBox->setEnabled(w.append_enabled);
  {
    const QSignalBlocker block(appendBox);
    appendBox->setChecked(w.append);
  }
  {
    const QSignalBlocker block(sizeGroup);
    // Blocked so that checking the button does not send idToggled to SetLabelFactor.
    sizeGroup->button(w.factor_item)->setChecked(true);
  }
  // These boxes are connected to clicked, which setChecked does not emit, so they need no blocker.
  fixedBox->setChecked(labels.fixed);
  whiteBackBox->setChecked(labels.white_back);
  widgets::ShowColour(colourSwatch, labels.colour);
}
