#include "app/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

constexpr int kGap = 8;    // between the map window and a window beside it
constexpr int kStep = 16;  // pixels between the places tried across the screen
constexpr std::size_t kBesidePlaces = 4;

long long Overlap(const QRect& a, const QRect& b) {
  const QRect i = a.intersected(b);
  return i.isEmpty() ? 0 : static_cast<long long>(i.width()) * i.height();
}

// Pixels between two rectangles; 0 when they touch or overlap.
int Distance(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return dx + dy;
}

}  // namespace

QPoint PlaceToolWindow(const PlacementScene& scene, QSize frame) {
  const QRect& screen = scene.screen;
  const QRect& main = scene.main_frame;
  // Beside the map window first (right, left, below, above), level with its
  // top where possible; then every place on a grid over the screen.
  std::vector<QPoint> tries = {{main.right() + 1 + kGap, main.top()},
                               {main.left() - kGap - frame.width(), main.top()},
                               {main.left(), main.bottom() + 1 + kGap},
                               {main.left(), main.top() - kGap - frame.height()}};
  for (int y = screen.top(); y <= screen.bottom() + 1 - frame.height(); y += kStep)
    for (int x = screen.left(); x <= screen.right() + 1 - frame.width(); x += kStep) tries.push_back({x, y});
  tries.push_back({screen.right() + 1 - frame.width(), screen.top()});

  // Least map hidden, then least of the other tool windows, then least of
  // the map window's controls; then the places beside it in their order,
  // then the one nearest it.
  using Cost = std::tuple<long long, long long, long long, int, int, int>;
  std::optional<Cost> best_cost;
  QPoint best = tries.front();
  for (std::size_t i = 0; i < tries.size(); ++i) {
    QPoint at = tries[i];
    // Kept on the screen, and the title bar never above its top.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    const QRect r(at, frame);
    long long over_others = 0;
    for (const QRect& t : scene.taken) over_others += Overlap(r, t);
    const int beside = static_cast<int>(std::min<std::size_t>(i, kBesidePlaces));
    const Cost cost{Overlap(r, scene.map),         over_others, Overlap(r, main), beside, Distance(r, main),
                    std::abs(r.top() - main.top())};
    if (!best_cost || cost < *best_cost) best_cost = cost, best = at;
  }
  return best;
}
