// The window that asks the user to wait during long work.
#pragma once

#include <QDialog>
#include <QLabel>

class ProgressWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressWindow(QWidget* parent = nullptr);
  // Shows the window with the text and repaints it at once: the work that
  // follows runs on this thread, so the window would not repaint by itself.
  void showText(const QString& text);
  QLabel* textLabel;
};
