#include "engine/text_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

namespace kartix {

namespace {
// Text sizes are in points at 96 dots per inch.
constexpr int kDpi = 96;
}  // namespace

struct TextFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int current_points = 0;
  std::map<std::pair<int, char32_t>, Glyph> glyphs;
  std::map<int, LineMetrics> metrics;
  Glyph large;  // the last glyph of a size too large to keep

  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void SetSize(int points) {
    if (points == current_points) return;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(points) * 64, kDpi, kDpi);
    current_points = points;
  }
};

TextFace::TextFace(std::unique_ptr<Impl> impl, std::string file)
    : impl_(std::move(impl)), file_(std::move(file)) {}
TextFace::~TextFace() = default;

std::unique_ptr<TextFace> TextFace::Open(const std::string& family, std::string_view must_cover,
                                         std::string& error) {
  static std::once_flag fc_once;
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
  if (FT_Init_FreeType(&impl->library) != 0 ||
      FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0) {
    error = "FreeType cannot open the font file " + file + ".";
    return nullptr;
  }
  return std::unique_ptr<TextFace>(new TextFace(std::move(impl), file));
}

std::unique_ptr<TextFace> TextFace::OpenMapFace(std::string& error) {
  return Open("IPAPGothic", "出典：国土数値情報（国土交通省）・白地図゜´°", error);
}

LineMetrics TextFace::Metrics(int points) {
  auto it = impl_->metrics.find(points);
  if (it != impl_->metrics.end()) return it->second;
  impl_->SetSize(points);
  const FT_Size_Metrics& m = impl_->face->size->metrics;
  LineMetrics lm;
  lm.ascent = static_cast<int>((m.ascender + 32) >> 6);
  lm.height = lm.ascent + static_cast<int>((-m.descender + 32) >> 6);
  return impl_->metrics[points] = lm;
}

const Glyph& TextFace::GlyphFor(int points, char32_t c) {
  auto key = std::make_pair(points, c);
  auto it = impl_->glyphs.find(key);
  if (it != impl_->glyphs.end()) return it->second;
  impl_->SetSize(points);
  Glyph g;
  FT_Face face = impl_->face;
  if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
    for (int r = 0; g.width > 0 && r < g.rows; ++r)
      std::memcpy(g.coverage.data() + static_cast<std::size_t>(r) * g.width, bm.buffer + r * bm.pitch, g.width);
  }
  // A glyph of a poster-sized label takes megabytes: it is drawn and let go.
  if (points > kLargestKeptPoints) return impl_->large = std::move(g);
  return impl_->glyphs[key] = std::move(g);
}

int TextFace::Advance(int points, char32_t c) {
  auto it = impl_->glyphs.find(std::make_pair(points, c));
  if (it != impl_->glyphs.end()) return it->second.advance;
  if (points <= kLargestKeptPoints) return GlyphFor(points, c).advance;
  impl_->SetSize(points);
  if (FT_Load_Char(impl_->face, c, FT_LOAD_DEFAULT) != 0) return 0;
  return static_cast<int>((impl_->face->glyph->advance.x + 32) >> 6);
}

int TextFace::Measure(int points, std::u32string_view text) {
  // Held to the int range: a text that long is off any raster anyway.
  long long w = 0;
  for (char32_t c : text) w = std::min<long long>(w + Advance(points, c), INT_MAX);
  return static_cast<int>(w);
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t >> 6) != 2) ok = false;
      c = (c << 6) | (t & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
    } else {
      out.push_back(c);
      i += len;
    }
  }
  return out;
}

}  // namespace kartix
