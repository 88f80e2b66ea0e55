// TProcess: the window that asks the user to wait during long work.
#pragma once

#include <QDialog>
#include <QLabel>

class TProcess : public QDialog {
  Q_OBJECT
 public:
  explicit TProcess(QWidget* parent = nullptr);
  // Shows the window with the text and repaints it at once: the work that
  // follows runs on this thread, so the window would not repaint by itself.
  void ShowText(const QString& text);
  QLabel* Label1;
};
