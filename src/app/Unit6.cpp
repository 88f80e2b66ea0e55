/*
 * Builds the wait window and ShowText. ShowText sets the text, centres the window on the primary
 * screen only when it is not yet visible, brings it up, repaints it and lets pending events run.
 */
#include "app/Unit6.h"

#include <QApplication>
#include <QScreen>

TProcess::TProcess(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　お待ちください");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setFixedSize(385, 106);
  Label1 = new QLabel(this);
  Label1->setGeometry(20, 36, 345, 30);
  Label1->setAlignment(Qt::AlignCenter);
  QFont font = Label1->font();
  font.setPixelSize(13);
  font.setBold(true);
  Label1->setFont(font);
  Label1->setStyleSheet("color: green;");
}

void TProcess::ShowText(const QString& text) {
  Label1->setText(text);
  if (!isVisible()) {
    if (QScreen* screen = QApplication::primaryScreen())
      move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    show();
  }
  raise();
  repaint();
  // User input is excluded, so clicks made during the long work cannot start other handlers
  // halfway through it.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
