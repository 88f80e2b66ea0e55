#include "app/tool_window.h"

#include <QApplication>
#include <QScreen>

void ToolWindow::connectTo(kartix::Session& session, const kartix::Ports& ports) {
  session_ = &session;
  ports_ = &ports;
  refresh();
}

void ToolWindow::showOrRaise() {
  if (!shown_before_) {
    if (const QScreen* screen = QApplication::primaryScreen())
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    shown_before_ = true;
  }
  refresh();
  show();
  raise();
}

void ToolWindow::changed() {
  refresh();
  if (mapChanged) mapChanged();
}

void ToolWindow::act(const std::function<void()>& action) {
  action();
  changed();
}
