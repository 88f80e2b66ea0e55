// The distance-circle window (距離円（同心円）): picking centres, the rings'
// radius, width, colour and texts, adding centres and deleting them.
// Modeless and on top; its title bar's close box only hides it.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/tool_window.h"

class CircleWindow : public ToolWindow {
  Q_OBJECT
 public:
  CircleWindow(kartix::Session& session, const kartix::Ports& ports, QWidget* parent = nullptr);
  void refresh() override;

  QPushButton *pickButton, *deleteButton, *closeButton, *colourButton;
  QButtonGroup* intervalGroup;  // 半径/間隔
  QLineEdit* customInterval;    // 指定半径
  QCheckBox *concentricBox, *centreBox, *distanceBox, *displayBox, *addBox;
  QSpinBox* penWidth;  // 太さ
  QLabel* penWidthCaption;
  QLabel* colourSwatch;
  QLabel *longitudeLabel, *latitudeLabel, *xLabel, *yLabel, *countLabel, *statusLabel;
  QLabel* setLabel;  // never shown
};
