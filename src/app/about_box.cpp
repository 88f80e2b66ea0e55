/*
 * Builds the modal version dialog in a sunken blue panel. The panel holds the emblem (clicking it
 * accepts), the product name, the version and release lines, the data credit lines from
 * DataCreditLine, a word-wrapped credit for the data maps' colour schemes, and three closing
 * lines. The panel is 344 px tall to make room for the palette credit between the data credits and
 * the closing lines.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QPixmap>

#include "app/data_credit_lines.h"
#include "app/program_identity.h"
#include "datamap/palettes.h"

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle("　バージョン情報");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(360, 360);
  auto* panel = new QFrame(this);
  panel->setGeometry(8, 8, 344, 344);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setStyleSheet("QFrame { background: #336699; } QLabel { color: white; }");

  emblem = new ClickableLabel(panel);
  emblem->setGeometry(12, 12, 117, 117);
  emblem->setPixmap(QPixmap(":/kartix/emblem.png"));
  emblem->setScaledContents(true);
  emblem->setToolTip("閉じる");
  connect(emblem, &ClickableLabel::clicked, this, &QDialog::accept);

  productName = new QLabel("白地図　Kartix", panel);
  productName->setGeometry(140, 20, 200, 28);
  QFont big = productName->font();
  big.setPixelSize(19);
  big.setBold(true);
  productName->setFont(big);
  versionLabel = new QLabel(identity::kVersion, panel);
  versionLabel->setGeometry(140, 56, 200, 20);
  auto* released = new QLabel(identity::kReleased, panel);
  released->setGeometry(140, 80, 200, 20);

  // The sources of the map data.
  const QString credits[] = {"地図データの出典", DataCreditLine(0), DataCreditLine(1)};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(credits[i], panel);
    l->setGeometry(12, 140 + 20 * i, 320, 20);
  }
  // The colour schemes of data maps come with a credit of their own.
  paletteCredit = new QLabel(
      QString::fromUtf8(kartix::kPaletteAttribution.data(), static_cast<int>(kartix::kPaletteAttribution.size())),
      panel);
  // Plain text, so any markup characters in the attribution are shown as they are.
  paletteCredit->setTextFormat(Qt::PlainText);
  paletteCredit->setWordWrap(true);
  // The rows run as follows: credits at 140, 160 and 180; this 48 px block from 206 to 254;
  // closing lines at 268, 288 and 308, inside the 344 px panel.
  paletteCredit->setGeometry(12, 206, 320, 48);
  const char* lines[] = {identity::kAuthor, identity::kLicence, "使い方：ヘルプ → readme.htmを開く"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(lines[i], panel);
    l->setGeometry(12, 268 + 20 * i, 320, 20);
  }
}
