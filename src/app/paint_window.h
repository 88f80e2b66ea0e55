// The paint window (ペイント): the palettes and eight swatches of colour,
// and the buttons that start, continue, undo and end painting, read and save
// paint files. On top of the other windows; closing it by its title bar only
// hides it.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "app/picture_button.h"
#include "ports/ports.h"
#include "session/paint_state.h"
#include "session/session.h"

class PaintWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PaintWindow(QWidget* parent = nullptr);
  void connectTo(kartix::Session& session, const kartix::Ports& ports);
  // Shows the session's painting in the controls, and the window when
  // painting has opened it.
  void refresh();

  // Called after a handler changed what the other windows show.
  std::function<void()> mapChanged;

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

 private:
  void changed();
  kartix::Session* session_ = nullptr;
  const kartix::Ports* ports_ = nullptr;
};
