// The base of the tool windows (県別設定, ペイント, ラベルテーブル, 距離円, 統計地図):
// modeless windows on top of the others, each showing a part of the session
// and telling the main window when one of its handlers changed what the map
// shows.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <functional>

#include "ports/ports.h"
#include "session/session.h"

class ToolWindow : public QDialog {
  Q_OBJECT

 public:
  ToolWindow(kartix::Session& session, const kartix::Ports& ports, const QString& title, QSize size,
             QWidget* parent = nullptr);

  // Shown the first time where placeFirst puts it; shown again where the
  // user left it, only raised.
  virtual void showOrRaise();
  // Shows the session's state in the controls.
  virtual void refresh() = 0;

  // Called after a handler changed what the other windows show.
  std::function<void()> mapChanged;
  // Where the window opens the first time.
  std::function<QPoint(const QWidget*)> placeFirst;

 protected:
  // Shows a handler's outcome here and in the other windows.
  void changed();
  // Runs a handler, with this window owning the messages it raises, then
  // changed().
  void act(const std::function<void()>& action);
  // A button's or box's click runs the action (with its checked state)
  // through act().
  void onClick(QAbstractButton* button, const std::function<void(bool)>& action);

  kartix::Session& session_;
  const kartix::Ports& ports_;

 private:
  bool shown_before_ = false;
};

// The size of a window with its frame, before the window system has framed
// it: the frame estimated from a window that is framed.
QSize FramedSize(const QWidget* window, const QWidget* framed);
