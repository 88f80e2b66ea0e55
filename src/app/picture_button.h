// A panel that acts as a push button: it sinks while the left button is held
// on it and clicks on a release inside it. It shows a caption centred
// vertically on a face of its own colour, or on a picture stretched under
// its bevel. The range button and the paint swatches are picture buttons:
// their colour is the state they show.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class PictureButton : public QWidget {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);  // 75 x 25 pixels

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  // The face; the default is the desktop's button colour.
  void setFaceColour(const QColor& colour);
  QColor faceColour() const { return face_; }
  // The width of the raised (or, while held, sunken) edge; 0 is flat.
  void setBevelWidth(int width);
  int bevelWidth() const { return bevel_; }
  void setAlignment(Qt::Alignment alignment);  // of the caption across; centred at first
  // A picture drawn stretched over the whole face, under the bevel, in place
  // of the face colour. An empty pixmap removes it.
  void setPicture(const QPixmap& picture);
  bool isSunken() const { return sunken_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  QColor face_;
  int bevel_ = 1;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  QPixmap picture_;
  bool sunken_ = false;
};
