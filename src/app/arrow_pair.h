// An up-down spinner: a pair of arrow buttons that reports which arrow was
// clicked (+1 right or up, -1 left or down). Where the arrows stop lies in
// the core's Spinner, which the click handler consults.
#pragma once

#include <QToolButton>
#include <QWidget>

class ArrowPair : public QWidget {
  Q_OBJECT
 public:
  ArrowPair(Qt::Orientation orientation, QWidget* parent = nullptr);
  QToolButton* Decrease;  // left or down
  QToolButton* Increase;  // right or up

 signals:
  void clicked(int direction);
};
