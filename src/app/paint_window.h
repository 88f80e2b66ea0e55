// The paint window (ペイント): the palettes and eight swatches of colour,
// and the buttons that start, continue, undo and end painting, read and save
// paint files. On top of the other windows; closing it by its title bar only
// hides it.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/picture_button.h"
#include "app/tool_window.h"
#include "session/paint_state.h"

class PaintWindow : public ToolWindow {
  Q_OBJECT
 public:
  PaintWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  // Shows the session's painting in the controls, and the window when
  // painting has opened it.
  void refresh() override;

  void onNewClicked();
  void onContinueClicked();
  void onUndoClicked();
  void onEndClicked();
  void onReadClicked();
  void onSaveClicked();
  void onCloseClicked();

  QButtonGroup* paletteGroup;  // 塗り色
  std::array<PictureButton*, kartix::kSwatchCount> swatches{};
  std::array<QPushButton*, kartix::kSwatchCount> colourButtons{};  // " ..."
  QLabel* counterLabel;
  QPushButton *newButton, *continueButton, *undoButton, *endButton, *readButton, *saveButton, *closeButton;

 protected:
  void closeEvent(QCloseEvent* event) override;
};
