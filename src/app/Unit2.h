// TForm2: the usage text.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/clickable_label.h"

// Its public widget pointers are children of the dialog and are deleted with it.
class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  QLabel* Label1;
  ClickableLabel* Image1;
  QPlainTextEdit* Memo1;
};
