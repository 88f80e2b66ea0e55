// A one-line message window, shown without blocking: the zoom limits.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class MessageWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MessageWindow(QWidget* parent = nullptr);
  void showMessage(const QString& text);
  QLabel* messageLabel;
  QPushButton* closeButton;
};
