/*
 * Builds the usage window: a fixed-size, always-on-top dialog with a white title, an emblem that
 * hides the dialog when clicked, and a read-only text area filled from the usage resource.
 * Clicking the emblem only hides the dialog, so it can be shown again with its text intact.
 */
#include "app/Unit2.h"

#include <QFile>

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　使い方");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setFixedSize(438, 342);
  // The type selector colours only the dialog itself, not its child widgets.
  setStyleSheet("TForm2 { background: #336699; }");
  Label1 = new QLabel("白地図 Kartixの使い方", this);
  Label1->setGeometry(60, 14, 360, 24);
  QFont title = Label1->font();
  title.setPixelSize(19);
  title.setBold(true);
  Label1->setFont(title);
  Label1->setStyleSheet("color: white;");
  Image1 = new ClickableLabel(this);
  Image1->setGeometry(14, 10, 32, 32);
  Image1->setPixmap(QPixmap(":/kartix/emblem.png"));
  Image1->setScaledContents(true);
  Image1->setToolTip("閉じる");
  connect(Image1, &ClickableLabel::clicked, this, &QDialog::hide);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(14, 50, 409, 281);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont text = Memo1->font();
  text.setBold(true);
  Memo1->setFont(text);
  Memo1->setStyleSheet("color: navy; background: white;");
  QFile usage(":/kartix/usage.txt");
  // If the resource cannot be opened, the text area stays empty and no error is raised.
  if (usage.open(QIODevice::ReadOnly)) Memo1->setPlainText(QString::fromUtf8(usage.readAll()));
}
