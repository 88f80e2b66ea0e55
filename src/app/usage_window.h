// The usage text, shown modeless from ヘルプ → 使い方.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/clickable_label.h"

class UsageWindow : public QDialog {
  Q_OBJECT
 public:
  explicit UsageWindow(QWidget* parent = nullptr);
  QLabel* titleLabel;
  ClickableLabel* closeIcon;
  QPlainTextEdit* usageText;
};
