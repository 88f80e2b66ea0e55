#include "session/redraw.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/geodesy.h"
#include "engine/test_face.h"

namespace kartix {
namespace {

// kartix-render skips drawing the start-up redraws whose pictures nobody
// sees; the output that follows must start from the very view a drawing
// redraw leaves, bit for bit, over ranges north and south and any count.
TEST(Redraw, RefiningWithoutDrawingLeavesTheViewADrawingRedrawLeaves) {
  const struct {
    std::int32_t west, south, width;
  } ranges[] = {{2800000, 4450000, 2100000}, {1900000, 3400000, 4000000}, {4500000, 6800000, 50000}};
  for (const auto& range : ranges)
    for (int redraws = 1; redraws <= 4; ++redraws) {
      Session drawn, refined;
      for (Session* s : {&drawn, &refined}) {
        PrepareSession(*s, 2, OpenTestFace());
        s->doc.view.west = range.west;
        s->doc.view.south = range.south;
        s->doc.view.width = s->doc.view.height = range.width;
        InitialLatitudeFactor(s->doc.view);
      }
      for (int i = 0; i < redraws; ++i) {
        RedrawMap(drawn);
        RefineAsRedrawWould(refined);
      }
      const ViewWindow &a = drawn.doc.view, &b = refined.doc.view;
      EXPECT_EQ(std::memcmp(&a.latitude_factor, &b.latitude_factor, sizeof(float)), 0) << range.south << " " << redraws;
      EXPECT_EQ(std::memcmp(&a.km_per_degree, &b.km_per_degree, sizeof(float)), 0) << range.south << " " << redraws;
      EXPECT_EQ(drawn.redraws.drawn_from_factor, refined.redraws.drawn_from_factor);
      EXPECT_TRUE(refined.redraws.first_redraw_done);
    }
}

}  // namespace
}  // namespace kartix
