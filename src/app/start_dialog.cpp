/*
 * Builds the fixed-size start dialog that picks the run's largest map size and passes that choice,
 * or the wish to exit, to two std::function hooks the program sets. The emblem, the title and 実行
 * all lead to onStartClicked, which passes the checked radio id. Closing the dialog by any path
 * ends the event loop at once and marks it ended.
 */
#include "app/start_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QRadioButton>
#include <QScreen>

#include "app/data_credit_lines.h"
#include "app/program_identity.h"

StartDialog::StartDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("  最大倍率設定");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(439, 365);
  // Centred on the primary screen before it is shown; with no screen it keeps its default place.
  if (QScreen* screen = QApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));

  emblem = new ClickableLabel(this);
  emblem->setGeometry(16, 16, 117, 117);
  emblem->setPixmap(QPixmap(":/kartix/emblem.png"));
  emblem->setScaledContents(true);
  emblem->setToolTip("プログラム起動");
  connect(emblem, &ClickableLabel::clicked, this, &StartDialog::onStartClicked);

  auto* panel = new QFrame(this);
  panel->setGeometry(148, 16, 275, 44);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  titleLabel = new ClickableLabel(identity::kStartTitle, panel);
  titleLabel->setGeometry(4, 4, 267, 36);
  titleLabel->setAlignment(Qt::AlignCenter);
  QFont big = titleLabel->font();
  big.setPixelSize(20);
  big.setBold(true);
  titleLabel->setFont(big);
  titleLabel->setToolTip("プログラム起動");
  panel->setToolTip("プログラム起動");
  connect(titleLabel, &ClickableLabel::clicked, this, &StartDialog::onStartClicked);

  // Where the program would show an approval, it credits its map data.
  for (int i = 0; i < 2; ++i) {
    creditLines[i] = new QLabel(DataCreditLine(i), this);
    creditLines[i]->setGeometry(148, 70 + 20 * i, 275, 20);
  }

  note = new QPlainTextEdit(this);
  note->setGeometry(148, 116, 275, 120);
  note->setReadOnly(true);
  note->setFrameShape(QFrame::NoFrame);
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  note->setStyleSheet("background: transparent;");
  note->setPlainText(
      "白地図Kartixは，地図サイズを最大×５にして\n3000×3000ピクセルの地図を描くことができます．\n\n"
      "しかし，システムによってはこのサイズが大きすぎて\n正常に作動しない場合があります．\n\n"
      "このときは，最大倍率を下げて実行してください．");

  magnificationBox = new QGroupBox("地図サイズ最大倍率", this);
  magnificationBox->setGeometry(16, 244, 260, 110);
  magnificationBox->setToolTip("最大倍率選択");
  magnificationGroup = new QButtonGroup(this);
  const char* items[] = {"×２　1200×1200ピクセル", "×３　1800×1800ピクセル", "×４　2400×2400ピクセル",
                         "×５　3000×3000ピクセル"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(items[i], magnificationBox);
    b->setGeometry(12, 20 + 21 * i, 240, 20);
    magnificationGroup->addButton(b, i);
  }
  // Item 2, ×４ at 2400×2400, is checked at first, so a start with no change uses it.
  magnificationGroup->button(2)->setChecked(true);

  startButton = new QPushButton("実行", this);
  startButton->setGeometry(300, 260, 110, 32);
  startButton->setToolTip("プログラム起動");
  startButton->setDefault(true);
  startButton->setAutoDefault(true);
  connect(startButton, &QPushButton::clicked, this, &StartDialog::onStartClicked);
  exitButton = new QPushButton("終了", this);
  exitButton->setGeometry(300, 306, 110, 32);
  exitButton->setToolTip("プログラム終了");
  connect(exitButton, &QPushButton::clicked, this, &StartDialog::onExitClicked);
}

void StartDialog::onStartClicked() {
  // Nothing happens until startRequested is set. The id is 0 to 3, because one button is checked
  // from the start and the group allows no empty choice.
  if (startRequested) startRequested(selectedMagnificationItem());
}

void StartDialog::onExitClicked() {
  // The dialog closes only when exitRequested answers that the program ends; a false answer, or no
  // hook at all, leaves it open.
  if (exitRequested && exitRequested()) close();
}

void StartDialog::closeEvent(QCloseEvent* event) {
  // The application's main window: its closing ends the program (exit()
  // leaves the event loop without asking the other windows to close).
  event->accept();
  // ended_ is set before the loop is told to exit, so ended() reports true from this point on.
  ended_ = true;
  QCoreApplication::exit(0);
}
