/*
 * Builds the modal version dialog: a sunken blue panel holding the emblem, product name, version,
 * release text, three credit lines and three closing lines. The title bar is given no close
 * button, so clicking the emblem (which accepts) or Esc closes it.
 */
#include "app/Unit5.h"

#include <QFrame>
#include <QPixmap>

#include "app/identity.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　バージョン情報");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(360, 300);
  auto* panel = new QFrame(this);  // Panel1
  panel->setGeometry(8, 8, 344, 284);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  // QLabel derives from QFrame, so the QFrame rule also paints the labels blue. The QLabel rule
  // then makes their text white.
  panel->setStyleSheet("QFrame { background: #336699; } QLabel { color: white; }");

  ProgramIcon = new ClickableLabel(panel);
  ProgramIcon->setGeometry(12, 12, 117, 117);
  ProgramIcon->setPixmap(QPixmap(":/kartix/emblem.png"));
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setToolTip("閉じる");
  connect(ProgramIcon, &ClickableLabel::clicked, this, &QDialog::accept);

  ProductName = new QLabel("白地図　Kartix", panel);
  ProductName->setGeometry(140, 20, 200, 28);
  QFont big = ProductName->font();
  big.setPixelSize(19);
  big.setBold(true);
  ProductName->setFont(big);
  Version = new QLabel(identity::kVersion, panel);
  Version->setGeometry(140, 56, 200, 20);
  auto* released = new QLabel(identity::kReleased, panel);  // Label3
  released->setGeometry(140, 80, 200, 20);

  // Label4, Label7, Label8: the sources of the map data.
  const char* credits[] = {"地図データの出典", identity::kCreditLine1, identity::kCreditLine2};
  // The credit rows sit 20 px apart from y=140 (140, 160, 180). The closing rows start at 212 in
  // the same way.
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(credits[i], panel);
    l->setGeometry(12, 140 + 20 * i, 320, 20);
  }
  const char* lines[] = {identity::kAuthor, identity::kLicence, "使い方：ヘルプ → readme.htmを開く"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(lines[i], panel);
    l->setGeometry(12, 212 + 20 * i, 320, 20);
  }
}
