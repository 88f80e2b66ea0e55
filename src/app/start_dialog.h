// The start dialog: it fixes the largest map size of the run and is the
// application's main window: closing it ends the program.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "app/clickable_label.h"

class StartDialog : public QDialog {
  Q_OBJECT
 public:
  explicit StartDialog(QWidget* parent = nullptr);

  // Set by the program: start with the chosen item of "地図サイズ最大倍率";
  // run the exit questions (true when the program ends).
  std::function<void(int item)> startRequested;
  std::function<bool()> exitRequested;

  void onStartClicked();  // 実行, or a click on the picture or the title
  void onExitClicked();   // 終了
  int selectedMagnificationItem() const { return magnificationGroup->checkedId(); }
  bool ended() const { return ended_; }  // closed: the program ends

  ClickableLabel* emblem;
  ClickableLabel* titleLabel;
  std::array<QLabel*, 2> creditLines;
  QPlainTextEdit* note;
  QGroupBox* magnificationBox;
  QButtonGroup* magnificationGroup;
  QPushButton* startButton;
  QPushButton* exitButton;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}  // Esc does not close the start dialog

 private:
  bool ended_ = false;
};
