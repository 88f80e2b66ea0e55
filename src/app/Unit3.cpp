/*
 * Builds a small message window with a centred bold label and a close button that only hides it.
 * ShowMessage replaces the text and brings the window to the front without blocking.
 */
#include "app/Unit3.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setWindowTitle("メッセージ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(365, 111);
  Label1 = new QLabel(this);
  Label1->setGeometry(16, 16, 333, 36);
  Label1->setAlignment(Qt::AlignCenter);
  QFont font = Label1->font();
  font.setPixelSize(16);
  font.setBold(true);
  Label1->setFont(font);
  Button1 = new QPushButton("閉じる", this);
  Button1->setGeometry(142, 66, 80, 28);
  connect(Button1, &QPushButton::clicked, this, &QDialog::hide);
}

void TForm3::ShowMessage(const QString& text) {
  Label1->setText(text);
  show();
  raise();
}
