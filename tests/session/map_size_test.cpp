#include "session/map_size.h"

#include <gtest/gtest.h>

#include "engine/test_face.h"

namespace kartix {
namespace {

TEST(MapSize, ItemTextsUnderEachReduction) {
  EXPECT_EQ(MapSizeItemTexts(4, 1), (std::array<std::string, 3>{" 600", "1200", "2400"}));
  EXPECT_EQ(MapSizeItemTexts(5, 5), (std::array<std::string, 3>{"120", "240", "600"}));
  EXPECT_EQ(MapSizeItemTexts(3, 2), (std::array<std::string, 3>{"300", "600", "900"}));
}

TEST(MapSize, SizeChoiceForEverySideOffered) {
  for (int m = 2; m <= 5; ++m)
    for (int d : kReductions)
      for (int item = 0; item < 3; ++item) {
        const int side = 600 / d * SizeFactorOfItem(item, m);
        const auto c = SizeChoiceFor(side, m);
        ASSERT_TRUE(c) << side;
        EXPECT_EQ(600 / c->reduction * c->size_factor, side);
      }
  EXPECT_FALSE(SizeChoiceFor(3000, 4));
  EXPECT_FALSE(SizeChoiceFor(601, 5));
}

TEST(MapSize, ScaleBarFollowsThePictureAndComesBackExactly) {
  Session s;
  PrepareSession(s, 4, OpenTestFace());
  ApplyMapSize(s, 1, 1);
  s.scale_bar.length = 321;
  ApplyMapSize(s, 2, 1);
  EXPECT_EQ(s.size.width, 1200);
  EXPECT_EQ(s.scale_bar.x, 480);
  EXPECT_EQ(s.scale_bar.y, 1140);
  EXPECT_EQ(s.scale_bar.length, 642);
  EXPECT_EQ(s.constants.Text(Constant::kScaleBarY), "1140");
  ApplyMapSize(s, 1, 5);
  EXPECT_EQ(s.size.width, 120);
  EXPECT_EQ(s.scale_bar.x, 48);
  ApplyMapSize(s, 1, 1);
  EXPECT_EQ(s.scale_bar.x, 240);
  EXPECT_EQ(s.scale_bar.y, 570);
}

}  // namespace
}  // namespace kartix
