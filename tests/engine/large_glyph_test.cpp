// Glyphs above the kept size are rendered a part at a time: every part must
// hold exactly the coverage FreeType gives when it renders the whole glyph.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/test_face.h"
#include "engine/text_face.h"

namespace kartix {
namespace {

// The whole glyph as FreeType renders it, with its placement.
Glyph Reference(int points, char32_t c) {
  // The reference uses a FreeType library and face of its own, opened from the test face's file,
  // so its rendering is independent of TextFace.
  FT_Library library;
  FT_Face face;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Face(library, TestFace()->File().c_str(), 0, &face), 0);
  // Char size is in 26.6 fixed point, so points are multiplied by 64 (10 points becomes 640), at
  // 96 dpi on both axes.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(points) * 64, 96, 96);
  EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER), 0);
  const FT_Bitmap& bm = face->glyph->bitmap;
  Glyph g;
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  // The advance is also 26.6; adding 32 before shifting right by 6 rounds to the nearest pixel, so
  // 1000 becomes (1032 >> 6) = 16.
  g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  // Rows sit pitch bytes apart, but only width bytes of each are copied, so coverage is packed row
  // after row, the layout the part checks index into.
  for (int r = 0; r < g.rows; ++r)
    g.coverage.insert(g.coverage.end(), bm.buffer + r * bm.pitch, bm.buffer + r * bm.pitch + g.width);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return g;
}

TEST(LargeGlyphs, EveryPartHoldsTheWholeGlyphsCoverage) {
  TextFace& face = *TestFace();
  // Every size is above the largest kept size, so each glyph goes through the part-at-a-time path.
  for (const int points : {TextFace::kLargestKeptPoints + 1, 640, 2400})
    for (const char32_t c : {U'東', U'ラ', U'g', U'①'}) {
      const Glyph whole = Reference(points, c);
      const GlyphBox box = face.BoxOf(points, c);
      ASSERT_EQ(box.left, whole.left);
      ASSERT_EQ(box.top, whole.top);
      ASSERT_EQ(box.width, whole.width);
      ASSERT_EQ(box.rows, whole.rows);
      ASSERT_EQ(box.advance, whole.advance);
      const int w = box.width, h = box.rows;
      const GlyphPart parts[] = {{0, 0, w, h},
                                 {0, 0, w / 2, h / 3},
                                 {w / 3, h / 2, w, h},
                                 {w / 2, 0, w / 2 + 1, h},
                                 {0, h / 2, w, h / 2 + 7},
                                 {w - 1, h - 1, w, h}};
      for (const GlyphPart& p : parts) {
        const Glyph part = face.PartOf(points, c, p);
        ASSERT_EQ(part.left, whole.left + p.x0);
        // Top counts upward while y0 counts down from the glyph's top row, so a part starting
        // lower has a smaller top: top 50 with y0 10 gives 40.
        ASSERT_EQ(part.top, whole.top - p.y0);
        ASSERT_EQ(part.width, p.x1 - p.x0);
        ASSERT_EQ(part.rows, p.y1 - p.y0);
        for (int y = p.y0; y < p.y1; ++y)
          for (int x = p.x0; x < p.x1; ++x)
            ASSERT_EQ(part.coverage[(y - p.y0) * part.width + (x - p.x0)], whole.coverage[y * w + x])
                << points << " U+" << std::hex << static_cast<int>(c) << std::dec << " at " << x << "," << y;
      }
    }
}

}  // namespace
}  // namespace kartix
