// The distance-circle window (距離円（同心円）): picking centres, the rings'
// radius, width, colour and texts, adding centres and deleting them.
// Modeless and on top; its title bar's close box only hides it.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "ports/ports.h"
#include "session/session.h"

class CircleWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CircleWindow(QWidget* parent = nullptr);
  void connectTo(kartix::Session& session, const kartix::Ports& ports);
  void showOrRaise();
  void refresh();

  // Called after a handler changed what the other windows show.
  std::function<void()> mapChanged;

  QPushButton *pickButton, *deleteButton, *closeButton, *colourButton;
  QButtonGroup* intervalGroup;  // 半径/間隔
  QLineEdit* customInterval;    // 指定半径
  QCheckBox *concentricBox, *centreBox, *distanceBox, *displayBox, *addBox;
  QSpinBox* penWidth;  // 太さ
  QLabel* colourSwatch;
  QLabel *longitudeLabel, *latitudeLabel, *xLabel, *yLabel, *countLabel, *statusLabel;
  QLabel* setLabel;  // never shown

 private:
  void act(const std::function<void()>& action);
  kartix::Session* session_ = nullptr;
  const kartix::Ports* ports_ = nullptr;
  bool shown_before_ = false;
};
