#include "output/map_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"
#include "output/pdf_picture.h"
#include "output/svg_picture.h"
#include "render/label_layer.h"
#include "render/scale_bar.h"
#include "session/display_controls.h"
#include "session/redraw.h"

namespace kartix {

namespace {

int TileSide(const Session& s) { return kBaseSide / s.doc.size.reduction; }

ImageView Picture(const Session& s) { return ViewOf(s.canvas.Pixels(), s.doc.size.width, s.doc.size.height); }

// The centre mark is never part of the output: unchecking it redraws.
void CentreMarkOff(Session& s) {
  if (s.doc.options.centre_mark) SetOption(s, Option::kCentreMark, false);
}

// The picture as vectors: one redraw, from the latitude factor every tile
// of a saved picture starts from, with the format's writer listening to it.
std::string WriteMapVector(Session& s, const std::filesystem::path& path, ImageFormat format, Progress& progress) {
  progress.Show("地図を描いています");
  const int w = s.doc.size.width, h = s.doc.size.height;
  std::optional<SvgPicture> svg;
  std::optional<PdfPicture> pdf;
  if (format == ImageFormat::kSvg)
    svg.emplace(w, h, s.face ? s.face->Family() : "");
  else
    pdf.emplace(w, h, s.face ? s.face->File() : "");
  struct Listening {
    MapCanvas& canvas;
    ~Listening() { canvas.SetRecorder(nullptr); }
  } listening{s.canvas};
  s.canvas.SetRecorder(svg ? static_cast<DrawRecorder*>(&*svg) : &*pdf);
  s.controls.scroll_x = s.controls.scroll_y = 0;
  RedrawMap(s);
  s.canvas.SetRecorder(nullptr);
  progress.Show("ファイルに保存しています");
  std::string error;
  const std::string bytes = svg ? svg->Document() : pdf->Document(error);
  if (error.empty()) error = AtomicFile::WriteWhole(path, bytes);
  if (!error.empty()) error = WriteFailure(path, error);
  progress.Hide();
  return error;
}

}  // namespace

ImageView RenderOutputPicture(Session& s, Progress& progress) {
  const int w = TileSide(s), n = s.doc.size.size_factor;
  // Every redraw refines the latitude factor a little further, and in single
  // precision it never settles (it swings between two values). Each tile
  // starts from the same factor, so every tile's redraw is the same picture
  // and the tiles join without a seam: the canvas holds the picture at its
  // top left, so the canvas is the output bitmap and no copy is made.
  RedrawTiles(s, n * n, [&](int k) {
    char text[64];
    std::snprintf(text, sizeof text, "地図を描いています(%d/%d)", k + 1, n * n);
    progress.Show(text);
    // Column by column: tile k is in column k / n, row k % n.
    s.controls.scroll_x = w * (k / n);
    s.controls.scroll_y = w * (k % n);
  });
  return Picture(s);
}

void FitCanvasToPicture(Session& s) {
  if (!s.doc.overlays.paint.empty()) return;
  const int margin = ScaleBarSampleReach(s.doc.size.scale) + kLabelBoxSample;
  const int w = std::min(s.doc.size.width + margin, s.canvas.Width());
  const int h = std::min(s.doc.size.height + margin, s.canvas.Height());
  if (s.canvas.Width() == w && s.canvas.Height() == h) return;
  s.canvas = MapCanvas(w, h, s.face.get(), s.doc.options.water);
}

std::string CopyMapToClipboard(Session& s, Clipboard& clipboard, Progress& progress) {
  CentreMarkOff(s);
  // At n = 1 the picture on the screen is the output: no redraw.
  const ImageView picture = s.doc.size.size_factor == 1 ? Picture(s) : RenderOutputPicture(s, progress);
  progress.Show("クリップボードにコピーしています");
  const bool put = clipboard.PutPicture(picture);
  progress.Hide();
  if (!put) return "メモリが足りないため，地図をクリップボードにコピーできませんでした．地図ｻｲｽﾞを小さくしてください．";
  s.controls.clipboard_holds_map = true;
  return {};
}

void ClearClipboard(Session& s, Clipboard& clipboard) {
  clipboard.Clear();
  s.controls.clipboard_holds_map = false;
}

std::optional<std::filesystem::path> ChooseImageFile(Session& s, UserDialogs& dialogs,
                                                     const std::filesystem::path& folder) {
  CentreMarkOff(s);
  const auto chosen = dialogs.ChooseSaveFile(SaveFilter(s.controls.image_format), folder.string(), true);
  if (!chosen || chosen->empty()) return std::nullopt;
  std::filesystem::path path = *chosen;
  if (!path.has_extension()) path += std::string(ExtensionOf(s.controls.image_format));
  return path;
}

std::string WriteMapImage(Session& s, const std::filesystem::path& path, ImageFormat format, Progress& progress) {
  CentreMarkOff(s);
  if (IsVector(format)) return WriteMapVector(s, path, format, progress);
  const ImageView picture = RenderOutputPicture(s, progress);
  progress.Show("ファイルに保存しています");
  std::string error = WriteImage(path, picture, format);
  progress.Hide();
  return error;
}

std::string SaveHint(ImageFormat format) {
  switch (format) {
    case ImageFormat::kJpeg:
      return "地図画像をJPEGファイルに保存";
    case ImageFormat::kBmp:
      return "地図画像をBMPファイルに保存";
    case ImageFormat::kSvg:
      return "地図をSVGファイルに保存";
    case ImageFormat::kPdf:
      return "地図をPDFファイルに保存";
    case ImageFormat::kPng:
      break;
  }
  return "地図画像をPNGファイルに保存";
}

std::string SaveFilter(ImageFormat format) {
  switch (format) {
    case ImageFormat::kJpeg:
      return "JPEGﾌｧｲﾙ(*.jpg)|*.jpg|すべて(*.*)|*.*";
    case ImageFormat::kBmp:
      return "ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)|*.bmp|すべて(*.*)|*.*";
    case ImageFormat::kSvg:
      return "SVGﾌｧｲﾙ(*.svg)|*.svg|すべて(*.*)|*.*";
    case ImageFormat::kPdf:
      return "PDFﾌｧｲﾙ(*.pdf)|*.pdf|すべて(*.*)|*.*";
    case ImageFormat::kPng:
      break;
  }
  return "NPGﾌｧｲﾙ(*.png)|*.png|すべて(*.*)|*.*";
}

}  // namespace kartix
