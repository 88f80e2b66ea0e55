// TAboutBox: the version information, shown modally.
#pragma once

#include <QDialog>
#include <QLabel>

#include "app/clickable_label.h"

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  ClickableLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
};
