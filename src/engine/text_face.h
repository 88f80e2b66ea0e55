// The face the map's text is drawn in: IPAPGothic, a proportional Gothic face
// found through fontconfig and rendered by FreeType, so text looks the same
// headless and on screen.
#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kartix {

struct Glyph {
  int left = 0, top = 0;  // bitmap offset from the pen position on the baseline
  int width = 0, rows = 0;
  int advance = 0;                      // whole pixels
  std::vector<unsigned char> coverage;  // rows x width, 0..255
};

// Where a glyph's bitmap lies from the pen position, and its advance.
struct GlyphBox {
  int left = 0, top = 0, width = 0, rows = 0, advance = 0;
};

// Part of a glyph's bitmap: columns [x0, x1) and rows [y0, y1).
struct GlyphPart {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend auto operator<=>(const GlyphPart&, const GlyphPart&) = default;
};

struct LineMetrics {
  int ascent = 0;  // baseline below the top of the text cell
  int height = 0;  // height of the text cell
  int em = 0;      // the em in pixels the glyphs are drawn at (a hinted face's is whole)
};

class TextFace {
 public:
  // Opens the named family. Fails with a message when fontconfig offers no
  // face of that family or the face lacks any character of `must_cover`.
  static std::unique_ptr<TextFace> Open(const std::string& family, std::string_view must_cover, std::string& error);
  // The face every map picture uses.
  static std::unique_ptr<TextFace> OpenMapFace(std::string& error);
  // The font file if it holds the family and covers the characters, else
  // nothing (and no message: the caller asks fontconfig next).
  static std::unique_ptr<TextFace> OpenFile(const std::string& file, const std::string& family,
                                            std::string_view must_cover);

  ~TextFace();
  TextFace(const TextFace&) = delete;
  TextFace& operator=(const TextFace&) = delete;

  const std::string& File() const { return file_; }
  // The face's family name, as a vector file names its font.
  std::string Family() const;
  LineMetrics Metrics(int points);
  // The glyph, kept for the next redraw; for sizes up to kLargestKeptPoints.
  const Glyph& GlyphFor(int points, char32_t c);
  static constexpr int kLargestKeptPoints = 200;
  // Larger glyphs are rendered only where they meet the picture: a glyph
  // of a poster-sized label is megabytes, of which the picture shows a part.
  GlyphBox BoxOf(int points, char32_t c);
  // The part's coverage, placed (left, top) as the whole glyph would place
  // it. Parts are kept for the next redraws within kKeptPartBytes; the
  // reference is valid until the next call.
  const Glyph& PartOf(int points, char32_t c, GlyphPart part);
  static constexpr std::size_t kKeptPartBytes = 64u << 20;
  // Its advance in whole pixels.
  int Advance(int points, char32_t c);
  // Advance width of the text in pixels.
  int Measure(int points, std::u32string_view text);

 private:
  struct Impl;
  explicit TextFace(std::unique_ptr<Impl> impl, std::string file);
  std::unique_ptr<Impl> impl_;
  std::string file_;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
// The character in UTF-8 at the end of `out`.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace kartix
