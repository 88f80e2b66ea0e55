/*
 * Gives the tool windows their shared behaviour: a fixed-size modeless dialog kept on top, placed
 * by placeFirst only at its first showing, and one path for handlers that runs the action under
 * this window as message owner, then refresh() and mapChanged so the other windows show the
 * outcome.
 */
#include "app/tool_window.h"

#include "app/qt_ports.h"

ToolWindow::ToolWindow(kartix::Session& session, const kartix::Ports& ports, const QString& title, QSize size,
                       QWidget* parent)
    : QDialog(parent), session_(session), ports_(ports) {
  setWindowTitle(title);
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(false);
  setFixedSize(size);
}

void ToolWindow::showOrRaise() {
  // shown_before_ is set even when placeFirst is empty, so a placeFirst set after the first
  // showing is never used.
  if (!shown_before_) {
    if (placeFirst) move(placeFirst(this));
    shown_before_ = true;
  }
  show();
  raise();
  refresh();
}

void ToolWindow::changed() {
  refresh();
  if (mapChanged) mapChanged();
}

void ToolWindow::act(const std::function<void()>& action) {
  {
    // The inner braces end the owner scope before changed(), so refresh() and mapChanged run
    // outside it.
    const kartix::DialogOwnerScope owner(this);
    action();
  }
  changed();
}

void ToolWindow::onClick(QAbstractButton* button, const std::function<void(bool)>& action) {
  // The connection keeps its own copy of action, so the caller's function may go away; the inner
  // lambda only borrows that copy for the length of act().
  connect(button, &QAbstractButton::clicked, this, [this, action](bool on) { act([&action, on] { action(on); }); });
}

QSize FramedSize(const QWidget* window, const QWidget* framed) {
  // The frame is the difference between the outer and inner sizes of a widget already framed, e.g.
  // an outer 1000x830 and an inner 984x800 give 16x30.
  const QSize frame = framed->frameGeometry().size() - framed->geometry().size();
  // A visible window has its own frame to measure; a hidden one gets the borrowed frame added to
  // its size.
  return window->isVisible() ? window->frameGeometry().size() : window->size() + frame;
}
