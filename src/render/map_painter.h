// Draws polygons and polylines of map points onto the canvas through one
// view: every layer that draws map data goes through here.
#pragma once

#include <span>
#include <vector>

#include "engine/bulk_allocator.h"
#include "engine/map_canvas.h"
#include "engine/map_store.h"
#include "engine/view_window.h"
#include "render/area_cache.h"

namespace kartix {

// The converted points of one polygon, reused from polygon to polygon and
// from redraw to redraw; it only ever grows. A main island's points fill a
// block of bulk size, taken in huge pages. Points it grows by are left
// unset, each written by the conversion before it is read.
using PointBuffer = std::vector<PixelPoint, BulkAllocator<PixelPoint>>;

class MapPainter {
 public:
  // With `areas`, the areas of tables are written again from what their
  // drawing under the same mapping wrote before.
  MapPainter(MapCanvas& canvas, const PixelMapping& mapping, PointBuffer& points, AreaCache* areas = nullptr)
      : canvas_(canvas), mapping_(mapping), points_(points), areas_(areas) {}

  MapCanvas& Canvas() { return canvas_; }

  // Draws what `body` draws through this painter, which must be all it
  // draws: the kept areas among it are written together, before anything
  // not kept is drawn and at its end, so that large ones share the two
  // cores. Each is written in the brush and pen of the moment it was drawn.
  // A body that throws leaves its queued areas unwritten.
  template <typename Body>
  void Together(Body&& body) {
    together_ = true;
    try {
      body();
    } catch (...) {
      together_ = false;
      if (areas_) areas_->Queue().clear();
      throw;
    }
    together_ = false;
    WriteQueued();
  }

  // A closed polygon, filled with the brush and outlined with the pen.
  void Polygon(std::span<const MapPoint> points);
  // Polygon i of a table.
  void Polygon(const PolygonTable& table, int i);
  // Every polygon of a table in file order.
  void Table(const PolygonTable& table);
  // Polygons first … first + count - 1 of a table as one area: filled
  // together by the even-odd rule, so that a ring inside another is a hole,
  // each ring outlined.
  void Rings(const PolygonTable& table, int first, int count);
  // An open line from the first point to the last.
  void Polyline(std::span<const MapPoint> points);
  // Polyline i of a table.
  void Polyline(const PolygonTable& table, int i);

 private:
  // Converts into the buffer's first points and returns them.
  std::span<const PixelPoint> Convert(std::span<const MapPoint> points, bool& touches);
  // Polygons first … first + count - 1 of the table converted one after
  // another into the buffer, their ends in ring_ends_; `touches` whether
  // any meets the raster.
  std::span<const PixelPoint> ConvertRings(const PolygonTable& table, int first, int count, bool& touches);
  // The area written from what was kept, or drawn (and recorded when
  // wanted); `draw` draws it without the memory.
  template <typename Draw>
  void Area(const PolygonTable& table, int first, int count, bool open, Draw&& draw);

  // The kept areas not yet written, in order.
  void WriteQueued();

  MapCanvas& canvas_;
  const PixelMapping& mapping_;
  PointBuffer& points_;
  AreaCache* areas_;
  std::vector<std::size_t> ring_ends_;
  bool together_ = false;
};

}  // namespace kartix
