/*
 * Builds the paint tool window. The palette choices, eight colour swatches with their colour
 * buttons, and the painting buttons each pass their action to the session through act. refresh
 * reads session_.paint back into the controls: which palette and swatch are chosen, the counter,
 * and which buttons are enabled. It also shows the window when painting has set window_shown.
 * closeEvent clears that flag, so that a window closed by its title bar is not reopened by the
 * next refresh.
 */
#include "app/paint_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/widgets.h"
#include "painting/painting.h"
#include "session/palettes.h"

using widgets::Button;
using widgets::Text;

PaintWindow::PaintWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent)
    : ToolWindow(session, ports, "　ペイント", {372, 256}, parent) {
  auto* palettes = new QGroupBox("塗り色", this);
  palettes->setGeometry(8, 6, 96, 196);
  paletteGroup = new QButtonGroup(palettes);
  for (int i = 0; i < static_cast<int>(kartix::kPalettes.size()); ++i) {
    const std::string_view caption = kartix::kPalettes[i].caption;
    auto* b = new QRadioButton(QString::fromUtf8(caption.data(), int(caption.size())), palettes);
    b->setGeometry(10, 20 + 24 * i, 80, 22);
    // Each button's id is its index in kPalettes, and the idToggled handler passes it straight to
    // ChoosePalette.
    paletteGroup->addButton(b, i);
  }
  // idToggled fires for the button turned off as well as the one turned on, so only the "on" edge
  // is acted upon.
  connect(paletteGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) act([this, id] { kartix::ChoosePalette(session_, id); });
  });

  Text(this, "塗り色は自由に設定できます", {112, 6, 200, 18});
  Text(this, "↓", {112, 24, 20, 18});
  // Swatches 1-4 in one column, 5-8 in the next, each with its colour button.
  for (int k = 0; k < kartix::kSwatchCount; ++k) {
    // Swatches 0 to 3 sit in the first column and 4 to 7 in the second. For example, k 5 sits at x
    // 188, y 80.
    const int x = 112 + (k / 4) * 76, y = 46 + (k % 4) * 34;
    swatches[k] = new PictureButton(this);
    swatches[k]->setGeometry(x, y, 25, 25);
    connect(swatches[k], &PictureButton::clicked, this,
            [this, k] { act([this, k] { kartix::ChooseSwatch(session_, k); }); });
    colourButtons[k] = Button(this, " ...", {x + 29, y + 1, 34, 23});
    connect(colourButtons[k], &QPushButton::clicked, this,
            [this, k] { act([this, k] { kartix::ChooseSwatchColour(session_, k, ports_.dialogs); }); });
  }
  // The counter reads 0 until the first refresh sets it from p.counter.
  counterLabel = new QLabel("0", this);
  counterLabel->setGeometry(112, 184, 60, 18);
  counterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  newButton = Button(this, "新規ペイント", {270, 10, 94, 28}, "ペイントを開始する");
  continueButton = Button(this, "追加ペイント", {270, 42, 94, 28}, "ペイントを続行する");
  undoButton = Button(this, "前に戻す", {270, 74, 94, 28});
  endButton = Button(this, "ペイント終了", {270, 106, 94, 28});
  readButton = Button(this, "読込", {270, 148, 94, 28}, "ペイントファイルを読み込む");
  saveButton = Button(this, "保存", {270, 180, 94, 28}, "ペイントファイルとして保存する");
  closeButton = Button(this, "閉じる", {270, 220, 94, 28}, "ウインドウを閉じる");
  connect(newButton, &QPushButton::clicked, this, &PaintWindow::onNewClicked);
  connect(continueButton, &QPushButton::clicked, this, &PaintWindow::onContinueClicked);
  connect(undoButton, &QPushButton::clicked, this, &PaintWindow::onUndoClicked);
  connect(endButton, &QPushButton::clicked, this, &PaintWindow::onEndClicked);
  connect(readButton, &QPushButton::clicked, this, &PaintWindow::onReadClicked);
  connect(saveButton, &QPushButton::clicked, this, &PaintWindow::onSaveClicked);
  connect(closeButton, &QPushButton::clicked, this, &PaintWindow::onCloseClicked);
}

void PaintWindow::refresh() {
  const kartix::PaintState& p = session_.paint;
  setEnabled(kartix::PaintingAllowed(session_));  // not while dotted borders are checked
  {
    const QSignalBlocker block(paletteGroup);
    // The blocker stops setChecked from firing idToggled, which would call ChoosePalette again for
    // the palette already chosen.
    paletteGroup->button(p.palette.palette_item)->setChecked(true);
  }
  for (int k = 0; k < kartix::kSwatchCount; ++k) {
    swatches[k]->setFaceColour(widgets::ToQColor(p.palette.colours[k]));
    // The chosen swatch looks pressed; until one is chosen all look alike.
    swatches[k]->setBevelWidth(!p.palette.swatch_chosen ? 1 : k == p.palette.selected ? 0 : 2);
  }
  counterLabel->setText(QString::number(p.counter));
  // The read and close buttons are left out of this list, so they stay enabled whenever the window
  // is.
  newButton->setEnabled(p.buttons.start_new);
  continueButton->setEnabled(p.buttons.resume);
  undoButton->setEnabled(p.buttons.undo);
  endButton->setEnabled(p.buttons.end);
  saveButton->setEnabled(p.buttons.save);
  // Painting opened the window: it shows where it was last (the first
  // time beside the map window), before any question painting asks.
  if (p.window_shown && !isVisible()) showOrRaise();
}

void PaintWindow::onNewClicked() {
  act([this] { kartix::StartNewPainting(session_, ports_); });
}

void PaintWindow::onContinueClicked() {
  act([this] { kartix::ContinuePainting(session_); });
}

void PaintWindow::onUndoClicked() {
  act([this] { kartix::UndoPaint(session_); });
}

void PaintWindow::onEndClicked() {
  act([this] { kartix::EndPainting(session_); });
}

void PaintWindow::onReadClicked() {
  act([this] { kartix::ReadPaint(session_, ports_); });
}

void PaintWindow::onSaveClicked() {
  act([this] { kartix::SavePaint(session_, ports_); });
}

void PaintWindow::onCloseClicked() {
  act([this] {
    // The window hides only when ClosePaintWindow returns true. On false it stays open.
    if (kartix::ClosePaintWindow(session_, ports_)) hide();
  });
}

// The title bar's close box only hides the window.
void PaintWindow::closeEvent(QCloseEvent* event) {
  // Clearing window_shown keeps refresh from reopening the window that the title bar just closed.
  session_.paint.window_shown = false;
  QDialog::closeEvent(event);
}
