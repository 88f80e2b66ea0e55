// The map-constants window, nineteen rows of caption and value.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "session/map_constants.h"

class MapConstantsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MapConstantsWindow(QWidget* parent = nullptr);
  // Shows the values of the last redraw.
  void refresh(const kartix::MapConstants& constants);
  // Called when the window closes by its button or title bar.
  std::function<void()> closed;
  std::array<QLabel*, kartix::kConstantCount> values;
  QPushButton* closeButton;  // 閉じる

 protected:
  void closeEvent(QCloseEvent* event) override;
};
