/*
 * A fixed, always-on-top wait window with no close box, whose one green line showText replaces and
 * draws at once.
 */
#include "app/progress_window.h"

#include <QApplication>
#include <QScreen>

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　お待ちください");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setFixedSize(385, 106);
  textLabel = new QLabel(this);
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setGeometry(20, 36, 345, 30);
  textLabel->setAlignment(Qt::AlignCenter);
  QFont font = textLabel->font();
  font.setPixelSize(13);
  font.setBold(true);
  textLabel->setFont(font);
  textLabel->setStyleSheet("color: green;");
}

void ProgressWindow::showText(const QString& text) {
  textLabel->setText(text);
  if (!isVisible()) {
    if (QScreen* screen = QApplication::primaryScreen())
      move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    show();
  }
  raise();
  repaint();
  // User input stays queued, so clicks and keys cannot start other work meanwhile. The window is
  // centred only when it first appears.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
