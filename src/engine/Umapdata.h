// TMapData: the map-constants window, nineteen rows of caption and value.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "engine/map_constants.h"

class TMapData : public QDialog {
  Q_OBJECT
 public:
  explicit TMapData(QWidget* parent = nullptr);
  // Shows the values of the last redraw.
  void Refresh(const kartix::MapConstants& constants);
  // Called when the window closes by its button or title bar.
  std::function<void()> OnClosed;
  std::array<QLabel*, kartix::kConstantCount> Values;
  QPushButton* Button1;  // 閉じる

 protected:
  void closeEvent(QCloseEvent* event) override;
};
