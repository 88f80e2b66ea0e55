/*
 * Shows one line of bold plain text in a fixed dialog that does not block. showMessage replaces
 * the text and brings the window forward, and 閉じる only hides it, so the same window is reused for
 * each message.
 */
#include "app/message_window.h"

MessageWindow::MessageWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("メッセージ");
  // Without WindowCloseButtonHint the frame has no close box, so the only way out is the 閉じる
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(365, 111);
  messageLabel = new QLabel(this);
  messageLabel->setTextFormat(Qt::PlainText);
  messageLabel->setGeometry(16, 16, 333, 36);
  messageLabel->setAlignment(Qt::AlignCenter);
  QFont font = messageLabel->font();
  font.setPixelSize(16);
  font.setBold(true);
  messageLabel->setFont(font);
  closeButton = new QPushButton("閉じる", this);
  closeButton->setGeometry(142, 66, 80, 28);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

void MessageWindow::showMessage(const QString& text) {
  messageLabel->setText(text);
  show();
  raise();
}
