// The print layout window's rules (印刷レイアウト): the page settings kept
// in the document, a small picture of the page, and 保存…, which writes the
// page as PDF or as a picture at the page's resolution.
#pragma once

#include <string>

#include "engine/map_canvas.h"
#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

void SetPagePaper(Session& session, PaperSize paper);
void SetPageLandscape(Session& session, bool landscape);
void SetPageMargin(Session& session, int millimetres);
void SetPageTitle(Session& session, const std::string& title);
void SetPageDpi(Session& session, int dpi);

// The page as it will print, `height` pixels tall.
void DrawPagePreview(Session& session, int height, MapCanvas& preview);

// 保存…: the save dialog (PDF or PNG, JPEG, BMP by the name's extension),
// then the page written, or a message why not. The status says what was done.
void SavePage(Session& session, const Ports& ports, std::string& status);

// The save dialog's filter.
inline constexpr const char* kPageFilter =
    "PDFﾌｧｲﾙ(*.pdf)|*.pdf|PNGﾌｧｲﾙ(*.png)|*.png|JPEGﾌｧｲﾙ(*.jpg)|*.jpg|BMPﾌｧｲﾙ(*.bmp)|*.bmp|すべて(*.*)|*.*";

}  // namespace kartix
