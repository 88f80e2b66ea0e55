#include "app/picture_view.h"

#include <algorithm>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

void PictureView::showRaster(const kartix::Raster* raster, int width, int height) {
  raster_ = raster;
  setFixedSize(width, height);
  update();
}

void PictureView::paintEvent(QPaintEvent* event) {
  if (!raster_ || raster_->Width() == 0) {
    if (!placeholder_.isNull()) QPainter(this).drawPixmap(rect(), placeholder_);
    return;
  }
  // The raster's memory is the image: no copy, no scaling. Only the rows
  // shown are asked for.
  const int rows = std::min(height(), raster_->Height());
  const QImage image(reinterpret_cast<const uchar*>(raster_->Rows(0, rows)), raster_->Width(), rows,
                     static_cast<qsizetype>(raster_->Width() * sizeof(kartix::Pixel)), QImage::Format_RGB32);
  QPainter painter(this);
  const QRect r = event->rect().intersected(QRect(0, 0, width(), height()));
  painter.drawImage(r.topLeft(), image, r);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit pressed(p.x(), p.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit moved(p.x(), p.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit released(p.x(), p.y());
  if (event->button() == Qt::LeftButton) emit clicked();
}

// Qt sends press, release, double click, release; the double click stands
// for the second press, which the map also dispatches.
void PictureView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit doubleClicked(p.x(), p.y());
  mousePressEvent(event);
}
