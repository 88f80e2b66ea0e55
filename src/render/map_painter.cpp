#include "render/map_painter.h"

namespace kartix {

// A polygon lying wholly off the raster leaves no pixel and is skipped.
void MapPainter::Polygon(std::span<const MapPoint> points) {
  WriteQueued();
  bool touches = false;
  const auto pixels = Convert(points, touches);
  if (touches) canvas_.Polygon(pixels);
}

void MapPainter::Polygon(const PolygonTable& table, int i) {
  Area(table, i, 1, false, [&] { Polygon(table.Polygon(i)); });
}

void MapPainter::Table(const PolygonTable& table) {
  for (int i = 0; i < table.Count(); ++i) Polygon(table, i);
}

void MapPainter::Rings(const PolygonTable& table, int first, int count) {
  Area(table, first, count, false, [&] {
    bool touches = false;
    const auto pixels = ConvertRings(table, first, count, touches);
    if (touches) canvas_.Polygons(pixels, ring_ends_);
  });
}

std::span<const PixelPoint> MapPainter::ConvertRings(const PolygonTable& table, int first, int count, bool& touches) {
  std::size_t total = 0;
  for (int i = first; i < first + count; ++i) total += table.Polygon(i).size();
  if (points_.size() < total) points_.resize(total);
  ring_ends_.clear();
  touches = false;
  std::size_t at = 0;
  for (int i = first; i < first + count; ++i) {
    bool ring_touches = false;
    at += mapping_.ToPixels(table.Polygon(i), points_.data() + at, canvas_.Width(), canvas_.Height(), ring_touches);
    touches = touches || ring_touches;
    ring_ends_.push_back(at);
  }
  return {points_.data(), at};
}

template <typename Draw>
void MapPainter::Area(const PolygonTable& table, int first, int count, bool open, Draw&& draw) {
  // Only what Replay writes back exactly: a solid or clear brush, a plain
  // pen, no vector backend listening.
  const BrushStyle brush = canvas_.BrushStyleNow();
  if (!areas_ || count <= 0 || canvas_.Recorder() || brush == BrushStyle::kHatched || !canvas_.PlainPen()) {
    WriteQueued();
    return draw();
  }
  std::size_t total = 0;
  for (int i = first; i < first + count; ++i) total += table.Polygon(i).size();
  const AreaKey key{table.Polygon(first).data(), total, table.Version(),
                    open                          ? AreaDrawn::kOpenLine
                    : brush == BrushStyle::kSolid ? AreaDrawn::kFilled
                                                  : AreaDrawn::kOutlined};
  const KeptArea kept = areas_->Find(key, mapping_, canvas_.Width(), canvas_.Height());
  if (kept.kept) {
    areas_->Queue().push_back(
        canvas_.KeptWriteNow(open ? std::span<const FillRun>{} : kept.runs, kept.places, kept.top, kept.bottom));
    if (!together_) WriteQueued();
    return;
  }
  // What is drawn now lies over the areas before it; recording it may move
  // the memory they are kept in.
  WriteQueued();
  if (!kept.wanted) return draw();
  bool touches = false;
  const auto pixels = ConvertRings(table, first, count, touches);
  std::vector<FillRun>& runs = areas_->Runs();
  std::vector<std::uint32_t>& places = areas_->Places();
  runs.clear();
  places.clear();
  if (open) {
    // An open line draws to the raster's edges, as LineTo does.
    if (!pixels.empty() && canvas_.Polyline(pixels, {0, 0, canvas_.Width(), canvas_.Height()}, places)) areas_->Keep();
    return;
  }
  // An area wholly off the raster is kept as writing nothing.
  if (!touches || canvas_.Polygons(pixels, ring_ends_, runs, places)) areas_->Keep();
}

void MapPainter::Polyline(const PolygonTable& table, int i) {
  Area(table, i, 1, true, [&] { Polyline(table.Polygon(i)); });
}

void MapPainter::Polyline(std::span<const MapPoint> points) {
  if (points.empty()) return;
  WriteQueued();
  bool touches = false;
  const auto pixels = Convert(points, touches);
  // A vector file keeps the line as its segments.
  if (!canvas_.Recorder()) return canvas_.Polyline(pixels, {0, 0, canvas_.Width(), canvas_.Height()});
  canvas_.MoveTo(pixels[0].x, pixels[0].y);
  for (std::size_t i = 1; i < pixels.size(); ++i) canvas_.LineTo(pixels[i].x, pixels[i].y);
}

// `touches` tells whether the converted points' bounding box touches the
// raster. Points that land on the pixel of the point before them are
// dropped: the edge between them is empty, so the picture is the same, and
// at small sizes most coastline points do so.
std::span<const PixelPoint> MapPainter::Convert(std::span<const MapPoint> points, bool& touches) {
  if (points_.size() < points.size()) points_.resize(points.size());
  return {points_.data(), mapping_.ToPixels(points, points_.data(), canvas_.Width(), canvas_.Height(), touches)};
}

void MapPainter::WriteQueued() {
  if (!areas_ || areas_->Queue().empty()) return;
  canvas_.Replay(areas_->Queue());
  areas_->Queue().clear();
}

}  // namespace kartix
