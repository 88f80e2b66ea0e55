/*
 * Finds a font face through fontconfig, or opens it straight from a file, and keeps its FreeType
 * library and face in Impl along with per-size caches: line metrics, rendered glyphs up to
 * kLargestKeptPoints, glyph boxes and, for larger sizes, rendered parts of glyphs in a
 * least-recently-used list held within a byte budget. Every cache shares the one face, whose
 * character size changes only through SetSize, so each method sets the size before it loads a
 * character. GlyphFor sends large sizes on to BoxOf and PartOf, and Advance and Measure read their
 * widths from those two paths. DecodeUtf8 and AppendUtf8 convert between UTF-8 and code points.
 */
#include "engine/text_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <list>
#include <mutex>
#include <tuple>

namespace kartix {

namespace {
// Text sizes are in points at 96 dots per inch.
constexpr int kDpi = 96;

// The map's face and the characters it must have.
constexpr const char* kMapFamily = "IPAPGothic";
constexpr std::string_view kMapCharacters = "出典：国土数値情報（国土交通省）・白地図゜´°";
// Where Debian's fonts-ipafont-gothic puts it. Opened straight from there,
// a start skips reading fontconfig's configuration, several milliseconds of
// every kartix-render run; a face installed elsewhere fontconfig finds.
constexpr const char* kUsualMapFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
}  // namespace

struct TextFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // Zero means no size has been set yet. The face holds one size at a time, so SetSize calls
  // FreeType only when the size asked for differs from the last one.
  int current_points = 0;
  // Keyed by (points, character). Nodes of a std::map never move, so the pointers held in ascii
  // stay valid while new glyphs are added.
  std::map<std::pair<int, char32_t>, Glyph> glyphs;
  // The ASCII glyphs of the size asked last, found without the map's walk:
  // a distance ring's text (" 50km") is asked for thousands of times a
  // redraw. The map never drops a glyph, so the pointers stay good.
  int ascii_points = 0;
  std::array<const Glyph*, 128> ascii{};
  std::map<int, LineMetrics> metrics;
  std::map<std::pair<int, char32_t>, GlyphBox> boxes;
  // Parts of large glyphs, the most recently used first, within a budget.
  using PartKey = std::tuple<int, char32_t, GlyphPart>;
  // Front is the most recently used. part_index maps each key to its list node, and splicing a
  // node keeps that iterator valid.
  std::list<std::pair<PartKey, Glyph>> parts;
  std::map<PartKey, std::list<std::pair<PartKey, Glyph>>::iterator> part_index;
  std::size_t part_bytes = 0;
  // Holds a part too large to keep until the next such part replaces it.
  Glyph transient;  // a part too large to keep

  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void SetSize(int points) {
    if (points == current_points) return;
    // The size is given in 26.6 fixed point. For example, 12 points at 96 dpi is 12 × 96 / 72 = 16
    // pixels per em.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(points) * 64, kDpi, kDpi);
    current_points = points;
  }
};

TextFace::TextFace(std::unique_ptr<Impl> impl, std::string file) : impl_(std::move(impl)), file_(std::move(file)) {}
TextFace::~TextFace() = default;

std::unique_ptr<TextFace> TextFace::Open(const std::string& family, std::string_view must_cover, std::string& error) {
  static std::once_flag fc_once;
  // Runs FcInit once per process, even when several threads open faces.
  std::call_once(fc_once, [] { FcInit(); });

  std::string file, found_family;
  bool covers = false;
  {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match) {
      FcChar8* f = nullptr;
      FcChar8* fam = nullptr;
      FcCharSet* charset = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<char*>(f);
      // fontconfig always answers with some face; only the asked-for family will do.
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
        if (family == reinterpret_cast<char*>(fam)) found_family = family;
      // If the match carries no charset, covers stays false and the call reports that the font
      // does not cover the characters.
      if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch) {
        covers = true;
        for (char32_t c : DecodeUtf8(must_cover))
          if (!FcCharSetHasChar(charset, c)) covers = false;
      }
      FcPatternDestroy(match);
    }
  }
  if (file.empty() || found_family.empty()) {
    error = "The Japanese font " + family + " is not installed (Debian package fonts-ipafont-gothic).";
    return nullptr;
  }
  if (!covers) {
    error = "The font " + family + " (" + file + ") does not cover the Japanese characters of the map.";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // On failure the Impl destructor frees whichever of the library and face was created.
  if (FT_Init_FreeType(&impl->library) != 0 || FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0) {
    error = "FreeType cannot open the font file " + file + ".";
    return nullptr;
  }
  return std::unique_ptr<TextFace>(new TextFace(std::move(impl), file));
}

std::unique_ptr<TextFace> TextFace::OpenFile(const std::string& file, const std::string& family,
                                             std::string_view must_cover) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0 || FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0)
    return nullptr;
  // The family name must match exactly, and a face with no family name is refused.
  if (!impl->face->family_name || family != impl->face->family_name) return nullptr;
  for (const char32_t c : DecodeUtf8(must_cover))
    if (FT_Get_Char_Index(impl->face, c) == 0) return nullptr;
  return std::unique_ptr<TextFace>(new TextFace(std::move(impl), file));
}

std::string TextFace::Family() const { return impl_->face->family_name ? impl_->face->family_name : ""; }

std::unique_ptr<TextFace> TextFace::OpenMapFace(std::string& error) {
  // Tries the usual file first and falls back to fontconfig only when that file is absent or does
  // not qualify.
  if (auto face = OpenFile(kUsualMapFontFile, kMapFamily, kMapCharacters)) return face;
  return Open(kMapFamily, kMapCharacters, error);
}

LineMetrics TextFace::Metrics(int points) {
  auto it = impl_->metrics.find(points);
  if (it != impl_->metrics.end()) return it->second;
  impl_->SetSize(points);
  const FT_Size_Metrics& m = impl_->face->size->metrics;
  LineMetrics lm;
  // Adding 32 before shifting right by 6 rounds 26.6 values to the nearest pixel. For example, an
  // ascender of 1000 (15.625 px) gives 1032 >> 6 = 16.
  lm.ascent = static_cast<int>((m.ascender + 32) >> 6);
  // The descender is negative below the baseline, so it is negated before being added to the
  // ascent.
  lm.height = lm.ascent + static_cast<int>((-m.descender + 32) >> 6);
  lm.em = m.x_ppem;
  return impl_->metrics[points] = lm;
}

const Glyph& TextFace::GlyphFor(int points, char32_t c) {
  // The table holds one size only. Asking for another size clears it, and it then refills from the
  // map one character at a time.
  const bool ascii = c < 128 && points <= kLargestKeptPoints;
  if (ascii) {
    if (impl_->ascii_points != points) {
      impl_->ascii_points = points;
      impl_->ascii.fill(nullptr);
    }
    if (const Glyph* g = impl_->ascii[c]) return *g;
  }
  auto key = std::make_pair(points, c);
  auto it = impl_->glyphs.find(key);
  // On a map hit, also records the glyph's address in the table so the next lookup skips the map.
  if (it != impl_->glyphs.end()) return *(ascii ? impl_->ascii[c] = &it->second : &it->second);
  impl_->SetSize(points);
  Glyph g;
  FT_Face face = impl_->face;
  // A large size renders its whole box as one part, so the reference follows PartOf's rule and is
  // valid only until the next call.
  if (points > kLargestKeptPoints) {
    const GlyphBox box = BoxOf(points, c);
    return PartOf(points, c, {0, 0, box.width, box.rows});
  }
  // If loading fails, an empty glyph with zero advance is kept, so the character is not tried
  // again at this size.
  if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
    // Rows are copied one at a time because the bitmap's pitch can differ from its width. The
    // width check keeps memcpy away from an empty bitmap.
    for (int r = 0; g.width > 0 && r < g.rows; ++r)
      std::memcpy(g.coverage.data() + static_cast<std::size_t>(r) * g.width, bm.buffer + r * bm.pitch, g.width);
  }
  const Glyph& kept = impl_->glyphs[key] = std::move(g);
  if (ascii) impl_->ascii[c] = &kept;
  return kept;
}

// Loading an outline glyph sets the bitmap's size and place as rendering
// would make them, without rendering it.
GlyphBox TextFace::BoxOf(int points, char32_t c) {
  const auto key = std::make_pair(points, c);
  if (auto it = impl_->boxes.find(key); it != impl_->boxes.end()) return it->second;
  impl_->SetSize(points);
  GlyphBox box;
  FT_Face face = impl_->face;
  // Loads the outline without rendering it. A glyph in a non-outline format keeps a zero-sized box
  // and only its advance.
  if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) {
    box.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      box.left = face->glyph->bitmap_left;
      box.top = face->glyph->bitmap_top;
      box.width = static_cast<int>(face->glyph->bitmap.width);
      box.rows = static_cast<int>(face->glyph->bitmap.rows);
    }
  }
  // A failed load is cached as well, as a zero box.
  return impl_->boxes[key] = box;
}

namespace {

// The rasterizer's spans for a part of the bitmap, written into its rows.
struct PartTarget {
  Glyph* glyph;
  GlyphPart part;
  int rows;  // of the whole bitmap: the rasterizer counts rows from its bottom
};

// FreeType counts y upward from the bitmap's bottom. With 100 rows and part.y0 = 40, a span at y =
// 59 lands on row 100 − 1 − 59 − 40 = 0, the part's first row.
void WriteSpans(int y, int count, const FT_Span* spans, void* user) {
  const auto* t = static_cast<const PartTarget*>(user);
  const int row = t->rows - 1 - y - t->part.y0;
  // Drops any span that falls outside the part's rows.
  if (row < 0 || row >= t->glyph->rows) return;
  unsigned char* out = t->glyph->coverage.data() + static_cast<std::size_t>(row) * t->glyph->width;
  for (int i = 0; i < count; ++i) {
    const int from = std::max<int>(spans[i].x, t->part.x0), to = std::min<int>(spans[i].x + spans[i].len, t->part.x1);
    // Columns are shifted by part.x0, so column x0 of the bitmap becomes column 0 of the part.
    for (int x = from; x < to; ++x) out[x - t->part.x0] = spans[i].coverage;
  }
}

}  // namespace

const Glyph& TextFace::PartOf(int points, char32_t c, GlyphPart part) {
  Impl& impl = *impl_;
  const Impl::PartKey key{points, c, part};
  if (auto it = impl.part_index.find(key); it != impl.part_index.end()) {
    // Moves the hit to the front of the list, marking it as most recently used.
    impl.parts.splice(impl.parts.begin(), impl.parts, it->second);
    return it->second->second;
  }
  const GlyphBox box = BoxOf(points, c);
  Glyph g;
  g.left = box.left + part.x0;
  g.top = box.top - part.y0;
  g.width = std::max(0, part.x1 - part.x0);
  g.rows = std::max(0, part.y1 - part.y0);
  g.advance = box.advance;
  g.coverage.assign(static_cast<std::size_t>(g.width) * g.rows, 0);
  impl.SetSize(points);
  FT_Face face = impl.face;
  if (g.width > 0 && g.rows > 0 && FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0 &&
      face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The outline moved as rendering moves it onto its bitmap, then only
    // the part's cells swept.
    FT_Outline* outline = &face->glyph->outline;
    // Shifts the outline, in 26.6 units, so that the bitmap's lower-left corner sits at the
    // origin: x moves by −left and y by −(top − rows).
    FT_Outline_Translate(outline, -static_cast<FT_Pos>(box.left) * 64, -static_cast<FT_Pos>(box.top - box.rows) * 64);
    PartTarget target{&g, part, box.rows};
    FT_Raster_Params params{};
    params.source = outline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = WriteSpans;
    params.user = &target;
    // The part's top-down rows [y0, y1) become the rasterizer's bottom-up rows [rows − y1, rows −
    // y0).
    params.clip_box = {part.x0, box.rows - part.y1, part.x1, box.rows - part.y0};
    FT_Outline_Render(impl.library, outline, &params);
  }
  // One part over the budget is drawn and let go; the others stay while
  // there is room, the least recently used leaving first.
  const std::size_t bytes = g.coverage.size();
  if (bytes > kKeptPartBytes) return impl.transient = std::move(g);
  // Removes parts from the least recently used end until the new part fits within the budget.
  while (impl.part_bytes + bytes > kKeptPartBytes && !impl.parts.empty()) {
    impl.part_bytes -= impl.parts.back().second.coverage.size();
    impl.part_index.erase(impl.parts.back().first);
    impl.parts.pop_back();
  }
  impl.parts.emplace_front(key, std::move(g));
  impl.part_index[key] = impl.parts.begin();
  impl.part_bytes += bytes;
  return impl.parts.front().second;
}

int TextFace::Advance(int points, char32_t c) {
  if (points > kLargestKeptPoints) return BoxOf(points, c).advance;
  return GlyphFor(points, c).advance;
}

int TextFace::Measure(int points, std::u32string_view text) {
  // Held to the int range: a text that long is off any raster anyway.
  long long w = 0;
  // Each step is clamped to INT_MAX, and the long long sum cannot overflow before the clamp is
  // applied.
  for (char32_t c : text) w = std::min<long long>(w + Advance(points, c), INT_MAX);
  return static_cast<int>(w);
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length: 0xxxxxxx is 1 byte, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx
    // is 4. A continuation byte or any other pattern gives 0, which marks the sequence as
    // malformed.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the string is malformed.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t >> 6) != 2) ok = false;
      c = (c << 6) | (t & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Skips a single byte so that the next byte is examined as a fresh start. For example, a
      // lone 0xC3 followed by 'A' gives U+FFFD and then 'A'.
      ++i;
    } else {
      out.push_back(c);
      i += len;
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  // The value's range picks a 1- to 4-byte form. For example, U+00E9 becomes 0xC0|3 = 0xC3
  // followed by 0x80|0x29 = 0xA9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace kartix
