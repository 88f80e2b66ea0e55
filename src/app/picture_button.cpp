#include "app/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QWidget(parent), face_(palette().color(QPalette::Button)) {
  resize(75, 25);
}

void PictureButton::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void PictureButton::setFaceColour(const QColor& colour) {
  face_ = colour;
  update();
}

void PictureButton::setBevelWidth(int width) {
  bevel_ = std::max(width, 0);
  update();
}

void PictureButton::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  update();
}

void PictureButton::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  if (picture_.isNull())
    painter.fillRect(r, face_);
  else
    painter.drawPixmap(r, picture_);
  // The bevel: light above and left, dark below and right; swapped while held.
  const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
  const QColor& top_left = sunken_ ? dark : light;
  const QColor& bottom_right = sunken_ ? light : dark;
  for (int i = 0; i < bevel_ && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(top_left);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottom_right);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  // The caption on one line, centred on the face by the height of a "W".
  const int h = painter.fontMetrics().boundingRect("W").height();
  const QRect line(r.left(), (r.top() + r.bottom() - h) / 2, r.width(), h);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(line, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextExpandTabs), caption_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  sunken_ = true;
  update();
}

// The widget holds the pointer while the button is down, so the release
// arrives even outside it; only a release inside clicks.
void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !sunken_) return;
  sunken_ = false;
  update();
  if (rect().contains(event->position().toPoint())) emit clicked();
}
