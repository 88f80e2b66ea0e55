// cairo's functions as the PDF writer calls them, found in libcairo when the
// first PDF is written. A program linked with cairo loads it and the X
// libraries it brings at every start, which took kartix-render longer than
// reading the map's coastlines; most runs never write a PDF.
#pragma once

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

namespace kartix {

// clang-format off
#define KARTIX_CAIRO_FUNCTIONS(F)                                                                 \
  F(clip) F(close_path) F(create) F(destroy) F(fill) F(fill_preserve) F(font_face_destroy)        \
  F(font_face_set_user_data) F(ft_font_face_create_for_ft_face) F(image_surface_create)           \
  F(image_surface_get_data) F(image_surface_get_stride) F(line_to) F(move_to) F(new_path)         \
  F(pattern_create_for_surface) F(pattern_destroy) F(pattern_set_extend) F(pattern_set_filter)    \
  F(pdf_surface_create_for_stream) F(rectangle) F(restore) F(save) F(scale) F(set_dash)           \
  F(set_fill_rule) F(set_font_face) F(set_font_size) F(set_line_cap) F(set_line_join)             \
  F(set_line_width) F(set_source) F(set_source_rgb) F(show_text_glyphs) F(status_to_string)       \
  F(stroke) F(surface_destroy) F(surface_finish) F(surface_flush) F(surface_mark_dirty)           \
  F(surface_status) F(translate)
// FreeType's functions as cairo itself has them: a face given to cairo
// must come from the FreeType that cairo draws it with, and kartix-render
// carries a FreeType of its own linked into it.
#define KARTIX_CAIRO_FREETYPE_FUNCTIONS(F) F(Init_FreeType) F(New_Face) F(Done_Face) F(Get_Char_Index)
// clang-format on

// cairo_NAME as NAME, FT_NAME as FT_NAME.
struct CairoCalls {
#define KARTIX_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  KARTIX_CAIRO_FUNCTIONS(KARTIX_CAIRO_MEMBER)
#undef KARTIX_CAIRO_MEMBER
#define KARTIX_FREETYPE_MEMBER(name) decltype(&::FT_##name) FT_##name = nullptr;
  KARTIX_CAIRO_FREETYPE_FUNCTIONS(KARTIX_FREETYPE_MEMBER)
#undef KARTIX_FREETYPE_MEMBER
};

// The functions, loaded once for the program's life; nullptr, with why in
// `error`, when the library or one of them is missing.
const CairoCalls* Cairo(std::string& error);

}  // namespace kartix
