// The base of the tool windows (県別設定, ペイント, ラベルテーブル, 距離円):
// each shows a part of the session and tells the main window when one of its
// handlers changed what the map shows.
#pragma once

#include <QDialog>
#include <functional>

#include "ports/ports.h"
#include "session/session.h"

class ToolWindow : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  void connectTo(kartix::Session& session, const kartix::Ports& ports);
  // Shown centred on the screen the first time; shown again, only raised.
  void showOrRaise();
  // Shows the session's state in the controls.
  virtual void refresh() = 0;

  // Called after a handler changed what the other windows show.
  std::function<void()> mapChanged;

 protected:
  // Shows a handler's outcome here and in the other windows.
  void changed();
  // Runs a handler, then changed().
  void act(const std::function<void()>& action);

  kartix::Session* session_ = nullptr;
  const kartix::Ports* ports_ = nullptr;

 private:
  bool shown_before_ = false;
};
