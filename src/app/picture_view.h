// Shows a rectangle of a raster pixel for pixel, without any scaling.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "engine/raster.h"

class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}
  // Shows the top left width x height pixels of the raster (which must
  // outlive the view); the widget takes that size.
  void showRaster(const kartix::Raster* raster, int width, int height);
  // Shown shrunk to fit while no raster is given.
  void setPlaceholder(const QPixmap& pixmap) {
    placeholder_ = pixmap;
    update();
  }

 signals:
  void clicked();  // a left click, for the thumbnail
  // The pointer on the picture, any button, in picture pixels.
  void pressed(int x, int y);
  void moved(int x, int y);
  void released(int x, int y);
  void doubleClicked(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const kartix::Raster* raster_ = nullptr;
  QPixmap placeholder_;
};
