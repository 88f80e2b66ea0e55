#include "output/page_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/draw_document.h"
#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"
#include "output/pdf_picture.h"
#include "render/scale_bar.h"

namespace kartix {

namespace {

constexpr const char* kN03Credit = "出典：「国土数値情報（行政区域データ）」（国土交通省）を加工して作成";
constexpr const char* kCoastCredit = "海岸線：GSHHG（Wessel and Smith）を加工して作成";
constexpr const char* kPaletteCredit = "配色：ColorBrewer（Cynthia Brewer, http://colorbrewer.org/）";
// Text sizes on paper, in points of 1/72 inch.
constexpr int kTitlePoints = 16, kTextPoints = 9;

int Pixels(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

// Canvas points (a point is 96/72 pixels) for a size in points on paper.
int CanvasPoints(int paper_points, int dpi) { return std::max(1, paper_points * dpi / 96); }

std::string Grouped(long long n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The bar's length: 1, 2 or 5 times a power of ten km, the longest within
// a quarter of the map.
int BarKm(float pixels_per_100km, int map_side) {
  int best = 0;
  for (long long unit = 1; unit <= 100000; unit *= 10)
    for (const int m : {1, 2, 5})
      if (unit * m * pixels_per_100km / 100 <= map_side / 4.0) best = static_cast<int>(unit * m);
  return std::max(best, 1);
}

}  // namespace

PageGeometry LayOutPage(const PageSettings& page, int dpi) {
  PaperMillimetres mm = PaperOf(page.paper);
  if (page.landscape) std::swap(mm.width, mm.height);
  PageGeometry g;
  g.width = Pixels(mm.width, dpi);
  g.height = Pixels(mm.height, dpi);
  const int margin = Pixels(page.margin_mm, dpi);
  g.title_points = CanvasPoints(kTitlePoints, dpi);
  g.text_points = CanvasPoints(kTextPoints, dpi);
  const int title_px = kTitlePoints * dpi / 72, text_px = kTextPoints * dpi / 72;
  g.line = text_px * 3 / 2;
  const int title_block = page.title.empty() ? 0 : title_px * 2;
  const int footer_block = g.line * 5;  // the scale row with its labels, two or three credit lines
  const int side = std::max(1, std::min(g.width - 2 * margin, g.height - 2 * margin - title_block - footer_block));
  g.title_top = margin;
  const int left = (g.width - side) / 2;
  const int top = margin + title_block;
  g.map = {left, top, left + side, top + side};
  g.footer_top = g.map.bottom + g.line / 2;
  return g;
}

long long ScaleDenominator(float map_pixels_per_100km, int dpi) {
  if (!(map_pixels_per_100km > 0)) return 0;
  const double exact = 1e8 * dpi / (25.4 * map_pixels_per_100km);  // 100 km in mm over its length on paper
  const double unit = std::pow(10.0, std::floor(std::log10(exact)) - 2);
  return static_cast<long long>(std::llround(exact / unit) * unit);
}

std::string ScaleText(long long denominator) { return "1:" + Grouped(denominator); }

PageScale DrawPage(const MapDocument& document, TextFace* face, int dpi, MapCanvas& page, DrawRecorder* recorder) {
  const PageGeometry g = LayOutPage(document.page, dpi);
  page = MapCanvas(g.width, g.height, face, kWhite);
  page.SetRecorder(recorder);
  const int side = g.map.right - g.map.left;

  // The map, as the document shows it, at the page's resolution: its texts
  // and bar in proportion; the credit goes in full below it.
  MapDocument map = document;
  const float ratio = static_cast<float>(side) / static_cast<float>(document.size.width);
  map.size.scale = document.size.scale * ratio;
  map.size.left = map.size.top = 0;
  map.size.width = map.size.height = side;
  map.scale_bar = {static_cast<int>(document.scale_bar.x * ratio), static_cast<int>(document.scale_bar.y * ratio)};
  map.options.data_credit = map.options.centre_mark = false;
  MapCanvas canvas(side, side, face, map.options.water);
  RenderMemory memory;
  DrawDocument(map, canvas, memory);  // refines the latitude factor, as the screen's redraws have
  PdfPicture* pdf = dynamic_cast<PdfPicture*>(recorder);
  if (pdf) pdf->Place(g.map);
  canvas.SetRecorder(recorder);
  DrawDocument(map, canvas, memory);
  canvas.SetRecorder(nullptr);
  if (pdf) pdf->Unplace();
  CopyRect(page.Pixels(), g.map, canvas.Pixels(), {0, 0, side, side});

  const int pen = std::clamp(dpi / 150, 1, 5);
  page.SetPenWidth(pen);
  page.SetPenColour(kBlack);
  page.SetBrushStyle(BrushStyle::kClear);
  page.Rectangle({g.map.left - pen, g.map.top - pen, g.map.right + pen, g.map.bottom + pen});
  page.SetBrushStyle(BrushStyle::kSolid);
  page.SetPenWidth(1);
  page.SetFontColour(kBlack);
  page.SetBrushColour(kWhite);
  if (!document.page.title.empty()) {
    // A title wider than the map is made smaller, down to the size of the
    // footer's texts, and cut at the map's edges below that.
    int points = g.title_points;
    page.SetFontSize(points);
    while (page.TextWidth(document.page.title) > side && points > g.text_points) {
      points = std::max(g.text_points, points * 9 / 10);
      page.SetFontSize(points);
    }
    const int x = std::max(g.map.left, (g.width - page.TextWidth(document.page.title)) / 2);
    page.SetTextClip({g.map.left, 0, g.map.right, g.map.top});
    page.TextOut(x, g.title_top, document.page.title);
    page.SetTextClip({0, 0, g.width, g.height});
  }

  // The scale: a bar of a round length in black and white halves, its
  // length below it, and the scale on paper beside it.
  PageScale scale;
  const float per_100km = PixelsPer100Km(map.view, map.size);
  scale.denominator = ScaleDenominator(per_100km, dpi);
  scale.bar_km = BarKm(per_100km, side);
  scale.bar_pixels = static_cast<int>(std::lround(scale.bar_km * per_100km / 100.0));
  page.SetFontSize(g.text_points);
  const int bar_height = std::max(3, g.line / 4);
  const int x0 = g.map.left, y0 = g.footer_top;
  scale.bar = {x0, y0, x0 + scale.bar_pixels, y0 + bar_height};
  page.SetBrushColour(kBlack);
  page.FillRect({x0, y0, x0 + scale.bar_pixels / 2, y0 + bar_height});
  page.SetBrushColour(kWhite);
  page.SetPenColour(kBlack);
  page.Rectangle({x0, y0, x0 + scale.bar_pixels, y0 + bar_height});
  const int label_y = y0 + bar_height + g.line / 6;
  page.TextOut(x0, label_y, "0");
  const std::string km = std::to_string(scale.bar_km) + " km";
  page.TextOut(x0 + scale.bar_pixels - page.TextWidth(km) / 2, label_y, km);
  const std::string scale_text = "縮尺 " + ScaleText(scale.denominator) + "（地図の中央で）";
  page.TextOut(x0 + scale.bar_pixels + page.TextWidth(km) + g.line, y0, scale_text);

  int y = label_y + g.line * 3 / 2;
  for (const char* credit : {kN03Credit, kCoastCredit}) {
    page.TextOut(x0, y, credit);
    y += g.line;
  }
  if (document.overlays.data_map.shown && !document.overlays.data_map.values.empty())
    page.TextOut(x0, y, kPaletteCredit);
  page.SetRecorder(nullptr);
  return scale;
}

std::string WritePage(const MapDocument& document, TextFace* face, const std::filesystem::path& path,
                      ImageFormat format, Progress& progress) {
  const PageGeometry g = LayOutPage(document.page, document.page.dpi);
  const bool pdf = format == ImageFormat::kPdf;
  if (format == ImageFormat::kSvg) return "ページは PDF か PNG・JPEG・BMP で保存してください（SVG にはできません）";
  // A PDF page is laid out at 300 dpi: its vectors print sharp at any.
  const int dpi = pdf ? 300 : document.page.dpi;
  if (!pdf && static_cast<long long>(g.width) * g.height > kLargestPagePixels)
    return "この用紙と解像度ではページの画像が大きすぎます（解像度を下げてください）";
  progress.Show("ページを描いています");
  MapCanvas page;
  std::string error;
  if (pdf) {
    const PageGeometry pg = LayOutPage(document.page, dpi);
    PdfPicture picture(pg.width, pg.height, face ? face->File() : "", dpi);
    DrawPage(document, face, dpi, page, &picture);
    progress.Show("ファイルに保存しています");
    const std::string bytes = picture.Document(error);
    if (error.empty()) error = AtomicFile::WriteWhole(path, bytes);
    if (!error.empty()) error = WriteFailure(path, error);
  } else {
    DrawPage(document, face, dpi, page);
    progress.Show("ファイルに保存しています");
    error = WriteImage(path, ViewOf(page.Pixels(), g.width, g.height), format, dpi);
  }
  progress.Hide();
  return error;
}

}  // namespace kartix
