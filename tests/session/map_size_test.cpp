/*
 * Tests for the map size group. They cover the texts of the three size items for a given M and
 * reduction, SizeChoiceFor working back from a side to a size factor and reduction, and
 * ApplyMapSize scaling the scale bar's position and length with the picture.
 */
#include "session/map_size.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"

namespace kartix {
namespace {

TEST(MapSize, ItemTextsUnderEachReduction) {
  // The items are 600 × 1, 600 × 2 and 600 × M, each divided by the reduction. For (3, 2) that
  // gives 300, 600 and 900. A three-digit side is padded to four characters only under reduction
  // 1.
  EXPECT_EQ(MapSizeItemTexts(4, 1), (std::array<std::string, 3>{" 600", "1200", "2400"}));
  EXPECT_EQ(MapSizeItemTexts(5, 5), (std::array<std::string, 3>{"120", "240", "600"}));
  EXPECT_EQ(MapSizeItemTexts(3, 2), (std::array<std::string, 3>{"300", "600", "900"}));
}

TEST(MapSize, SizeChoiceForEverySideOffered) {
  // Each side the three items offer, by M and reduction, and the size
  // factor and reduction that make it (the smallest reduction first).
  const struct {
    int m, side, size_factor, reduction;
  } cases[] = {
      {2, 600, 1, 1},  {2, 1200, 2, 1}, {2, 300, 1, 2},  {2, 120, 1, 5},  {2, 240, 2, 5},
      {3, 1800, 3, 1}, {3, 900, 3, 2},  {3, 360, 3, 5},  {4, 2400, 4, 1}, {4, 1200, 2, 1},
      {4, 480, 4, 5},  {5, 3000, 5, 1}, {5, 1500, 5, 2}, {5, 600, 1, 1},  {5, 240, 2, 5},
  };
  for (const auto& c : cases) {
    const auto choice = SizeChoiceFor(c.side, c.m);
    ASSERT_TRUE(choice) << c.m << " " << c.side;
    EXPECT_EQ(choice->size_factor, c.size_factor) << c.m << " " << c.side;
    EXPECT_EQ(choice->reduction, c.reduction) << c.m << " " << c.side;
  }
  // No item offers 3000 for M 4, and 601 is never a multiple that can be reached. 1800 needs M 3,
  // so M 2 cannot make it.
  EXPECT_FALSE(SizeChoiceFor(3000, 4));
  EXPECT_FALSE(SizeChoiceFor(601, 5));
  EXPECT_FALSE(SizeChoiceFor(1800, 2));
}

TEST(MapSize, ScaleBarFollowsThePictureAndComesBackExactly) {
  Session s;
  PrepareSession(s, 4, OpenTestFace());
  ApplyMapSize(s, 1, 1);
  s.scale_bar_length = 321;
  // Doubling the picture doubles the bar: x is 240 × 2 = 480, y is 570 × 2 = 1140, and the length
  // is 321 × 2 = 642.
  ApplyMapSize(s, 2, 1);
  EXPECT_EQ(s.doc.size.width, 1200);
  EXPECT_EQ(s.doc.scale_bar.x, 480);
  EXPECT_EQ(s.doc.scale_bar.y, 1140);
  EXPECT_EQ(s.scale_bar_length, 642);
  EXPECT_EQ(s.constants.Text(Constant::kScaleBarY), "1140");
  // Size factor 1 with reduction 5 gives 600 / 5 = 120, and x becomes 240 / 5 = 48.
  ApplyMapSize(s, 1, 5);
  EXPECT_EQ(s.doc.size.width, 120);
  EXPECT_EQ(s.doc.scale_bar.x, 48);
  // Returning to 1, 1 must give back exactly 240 and 570, with no drift from the earlier scaling.
  ApplyMapSize(s, 1, 1);
  EXPECT_EQ(s.doc.scale_bar.x, 240);
  EXPECT_EQ(s.doc.scale_bar.y, 570);
}

}  // namespace
}  // namespace kartix
