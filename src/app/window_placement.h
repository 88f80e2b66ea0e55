// Where a tool window first opens: beside the map window where the screen
// has room, else where it hides the least of the map, so that the place the
// user wants to click stays in sight.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

struct PlacementScene {
  QRect screen;              // the free area of the screen
  QRect main_frame;          // the map window, with its frame
  QRect map;                 // the part of the screen that shows the map
  std::vector<QRect> taken;  // the tool windows already shown, with frames
};

// The top left of a window of `frame` size (frame included).
QPoint PlaceToolWindow(const PlacementScene& scene, QSize frame);
