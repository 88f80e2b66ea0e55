// TForm7: the start dialog. It fixes the largest map size of the run and is
// the application's main window: closing it ends the program.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "app/clickable_label.h"

class TForm7 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);

  // Set by the program entry: start with the chosen item of
  // "地図サイズ最大倍率"; run the exit sequence (true when the program ends).
  std::function<void(int item)> OnStart;
  std::function<bool()> OnExit;

  void Button1Click();  // 実行
  void Button3Click();  // 終了
  int SelectedItem() const { return RadioGroup1->checkedId(); }
  bool Ended() const { return ended_; }  // closed: the program ends

  ClickableLabel* Image1;
  ClickableLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPlainTextEdit* Memo1;
  QGroupBox* RadioGroup1Box;
  QButtonGroup* RadioGroup1;
  QPushButton* Button1;
  QPushButton* Button3;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}  // Esc does not close the start dialog

 private:
  bool ended_ = false;
};
