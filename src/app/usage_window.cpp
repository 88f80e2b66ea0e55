/*
 * Builds the fixed-size help dialog with a white title, an emblem that hides the dialog when
 * clicked, and a read-only text filled from the usage resource with the program's version written
 * into it. The emblem hides the dialog rather than deleting it, so the same dialog and text can be
 * shown again.
 */
#include "app/usage_window.h"

#include "app/program_identity.h"

#include <QFile>

UsageWindow::UsageWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　使い方");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setFixedSize(438, 342);
  setStyleSheet("UsageWindow { background: #336699; }");
  titleLabel = new QLabel("白地図 Kartixの使い方", this);
  titleLabel->setGeometry(60, 14, 360, 24);
  QFont title = titleLabel->font();
  title.setPixelSize(19);
  title.setBold(true);
  titleLabel->setFont(title);
  titleLabel->setStyleSheet("color: white;");
  closeIcon = new ClickableLabel(this);
  closeIcon->setGeometry(14, 10, 32, 32);
  closeIcon->setPixmap(QPixmap(":/kartix/emblem.png"));
  closeIcon->setScaledContents(true);
  closeIcon->setToolTip("閉じる");
  // Hiding keeps the dialog and its scroll position for the next showing.
  connect(closeIcon, &ClickableLabel::clicked, this, &QDialog::hide);
  usageText = new QPlainTextEdit(this);
  usageText->setGeometry(14, 50, 409, 281);
  usageText->setReadOnly(true);
  usageText->setFrameShape(QFrame::NoFrame);
  // With the bar always shown, the text's width stays the same however long the text is.
  usageText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont text = usageText->font();
  text.setBold(true);
  usageText->setFont(text);
  usageText->setStyleSheet("color: navy; background: white;");
  QFile usage(":/kartix/usage.txt");
  // A resource that cannot be opened leaves the text empty; each @VERSION@ in it is replaced by
  // KARTIX_VERSION.
  if (usage.open(QIODevice::ReadOnly))
    usageText->setPlainText(QString::fromUtf8(usage.readAll()).replace("@VERSION@", KARTIX_VERSION));
}
