/*
 * Builds the start dialog, where the user picks the largest map size multiplier before the program
 * starts. The emblem, the title label and 実行 all lead to Button1Click, which passes the checked
 * radio id (0 to 3, for ×2 to ×5) to OnStart. 終了 calls OnExit and closes the window only when that
 * returns true. Closing the window goes through closeEvent, which marks the dialog ended and
 * leaves the event loop.
 */
#include "app/Unit7.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QRadioButton>
#include <QScreen>

#include "app/identity.h"

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
  setWindowTitle("  最大倍率設定");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(439, 365);
  // Centring uses width() and height(), so it must come after setFixedSize. It happens once, at
  // construction.
  if (QScreen* screen = QApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));

  Image1 = new ClickableLabel(this);
  Image1->setGeometry(16, 16, 117, 117);
  Image1->setPixmap(QPixmap(":/kartix/emblem.png"));
  Image1->setScaledContents(true);
  Image1->setToolTip("プログラム起動");
  connect(Image1, &ClickableLabel::clicked, this, &TForm7::Button1Click);

  auto* panel = new QFrame(this);  // Panel1
  panel->setGeometry(148, 16, 275, 44);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  Label1 = new ClickableLabel("白地図 Kartix Ver6.0", panel);
  Label1->setGeometry(4, 4, 267, 36);
  Label1->setAlignment(Qt::AlignCenter);
  QFont big = Label1->font();
  big.setPixelSize(20);
  big.setBold(true);
  Label1->setFont(big);
  Label1->setToolTip("プログラム起動");
  panel->setToolTip("プログラム起動");
  connect(Label1, &ClickableLabel::clicked, this, &TForm7::Button1Click);

  // Where the program would show an approval, it credits its map data.
  Label2 = new QLabel(identity::kCreditLine1, this);
  Label2->setGeometry(148, 70, 275, 20);
  Label3 = new QLabel(identity::kCreditLine2, this);
  Label3->setGeometry(148, 90, 275, 20);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(148, 116, 275, 120);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setStyleSheet("background: transparent;");
  Memo1->setPlainText(
      "白地図Kartixは，地図サイズを最大×５にして\n3000×3000ピクセルの地図を描くことができます．\n\n"
      "しかし，システムによってはこのサイズが大きすぎて\n正常に作動しない場合があります．\n\n"
      "このときは，最大倍率を下げて実行してください．");

  RadioGroup1Box = new QGroupBox("地図サイズ最大倍率", this);
  RadioGroup1Box->setGeometry(16, 244, 260, 110);
  RadioGroup1Box->setToolTip("最大倍率選択");
  RadioGroup1 = new QButtonGroup(this);
  const char* items[] = {"×２　1200×1200ピクセル", "×３　1800×1800ピクセル", "×４　2400×2400ピクセル",
                         "×５　3000×3000ピクセル"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(items[i], RadioGroup1Box);
    b->setGeometry(12, 20 + 21 * i, 240, 20);
    RadioGroup1->addButton(b, i);
  }
  // Item 2 (×4, 2400×2400) is checked from the start. The group is exclusive, so SelectedItem
  // never returns -1.
  RadioGroup1->button(2)->setChecked(true);

  Button1 = new QPushButton("実行", this);
  Button1->setGeometry(300, 260, 110, 32);
  Button1->setToolTip("プログラム起動");
  // Makes Enter start the program.
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  Button3 = new QPushButton("終了", this);
  Button3->setGeometry(300, 306, 110, 32);
  Button3->setToolTip("プログラム終了");
  connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
}

void TForm7::Button1Click() {
  // Does nothing while OnStart is unset.
  if (OnStart) OnStart(SelectedItem());
}

void TForm7::Button3Click() {
  // The window closes only when OnExit is set and returns true; otherwise it stays open.
  if (OnExit && OnExit()) close();
}

void TForm7::closeEvent(QCloseEvent* event) {
  // The application's main window: its closing ends the program (exit()
  // leaves the event loop without asking the other windows to close).
  event->accept();
  // ended_ is set before exit, so Ended() is already true when the event loop returns.
  ended_ = true;
  QCoreApplication::exit(0);
}
