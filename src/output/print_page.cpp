/*
 * Stores the print page's settings in the document, clamping the margin and dpi and shortening the
 * title to their limits. The preview picks a dpi so that the whole page fits a given height.
 * Saving asks for a name, writes the page and reports the result in the status.
 */
#include "output/print_page.h"

#include <algorithm>

#include "output/page_output.h"
#include "text/characters.h"

namespace kartix {

void SetPagePaper(Session& s, PaperSize paper) { s.doc.page.paper = paper; }
void SetPageLandscape(Session& s, bool landscape) { s.doc.page.landscape = landscape; }
void SetPageMargin(Session& s, int mm) { s.doc.page.margin_mm = std::clamp(mm, kLeastMargin, kMostMargin); }
void SetPageTitle(Session& s, const std::string& title) { s.doc.page.title = FirstCharacters(title, kLongestTitle); }
void SetPageDpi(Session& s, int dpi) { s.doc.page.dpi = std::clamp(dpi, kLeastDpi, kMostDpi); }

void DrawPagePreview(Session& s, int height, MapCanvas& preview) {
  PaperMillimetres mm = PaperOf(s.doc.page.paper);
  if (s.doc.page.landscape) std::swap(mm.width, mm.height);
  // The page's resolution that makes it `height` pixels tall.
  const int dpi = std::max(1, static_cast<int>(height * 25.4 / mm.height));
  // The dpi that fits the page into `height`: a 297 mm page in 420 pixels gives 420 × 25.4 / 297 ≈
  // 35.9, cut to 35. max(1, …) keeps a very small preview from reaching dpi 0.
  DrawPage(s.doc, s.face.get(), dpi, preview);
}

void SavePage(Session& s, const Ports& ports, std::string& status) {
  const auto chosen = ports.dialogs.ChooseSaveFile(kPageFilter, s.startup_folder.string(), true);
  if (!chosen || chosen->empty()) return;
  std::filesystem::path path = *chosen;
  // A name with no extension is saved as PDF.
  if (!path.has_extension()) path += ".pdf";
  const std::optional<ImageFormat> format = FormatFromExtension(path.string());
  // SVG is a known format but is refused for pages, so only PDF, PNG, JPEG and BMP pass.
  if (!format || *format == ImageFormat::kSvg) {
    ports.dialogs.Refuse("ページは .pdf，.png，.jpg，.bmp のどれかで保存してください", "印刷レイアウト");
    return;
  }
  // The busy state lasts until this function returns, so it covers the write and the error dialog.
  const BusyScope busy(ports.busy);
  const std::string error = WritePage(s.doc, s.face.get(), path, *format, ports.progress);
  if (!error.empty()) {
    ports.dialogs.Refuse(error, "印刷レイアウト");
    status = "保存できませんでした";
    return;
  }
  status = path.filename().string() + " に保存しました";
}

}  // namespace kartix
