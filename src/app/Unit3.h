// TForm3: a one-line message window, shown without blocking.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
  void ShowMessage(const QString& text);  // sets Label1 and shows the window
  QLabel* Label1;
  QPushButton* Button1;
};
