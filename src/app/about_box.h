// The version information, shown modally.
#pragma once

#include <QDialog>
#include <QLabel>

#include "app/clickable_label.h"

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
  ClickableLabel* emblem;
  QLabel* productName;
  QLabel* versionLabel;
  QLabel* paletteCredit;  // the credit of the data maps' colour schemes
};
