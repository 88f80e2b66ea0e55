/*
 * Lays out two auto-repeating arrow buttons with no margins or spacing. Their clicks become one
 * clicked signal: -1 for Decrease, +1 for Increase.
 */
#include "app/arrow_pair.h"

#include <QBoxLayout>

ArrowPair::ArrowPair(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
  const bool horizontal = orientation == Qt::Horizontal;
  auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Decrease = new QToolButton(this);
  Increase = new QToolButton(this);
  Decrease->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
  Increase->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
  // With auto-repeat, holding an arrow emits clicked again and again, so the value steps
  // repeatedly.
  for (QToolButton* b : {Decrease, Increase}) b->setAutoRepeat(true);
  // Up above down for a vertical pair.
  layout->addWidget(horizontal ? Decrease : Increase);
  layout->addWidget(horizontal ? Increase : Decrease);
  connect(Decrease, &QToolButton::clicked, this, [this] { emit clicked(-1); });
  connect(Increase, &QToolButton::clicked, this, [this] { emit clicked(+1); });
}
