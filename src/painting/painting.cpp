#include "painting/painting.h"

#include "painting/paint_files.h"
#include "session/label_display.h"
#include "session/palettes.h"
#include "session/redraw.h"

namespace kartix {

namespace {

constexpr const char* kPaintFilter = "ペイントファイル (*.pnt)|*.pnt|全て (*.*)|*.*";
constexpr const char* kPaintSaveFilter = "ペイントファイル (*.pnt)|*.pnt|その他 (*.*)|*.*";

// The buttons while painting runs, as new and continued painting leave them.
void PaintingOn(Session& s) {
  PaintState& p = s.paint;
  p.mode = true;
  p.buttons.end = true;
  p.buttons.start_new = p.buttons.resume = p.buttons.save = false;
  p.buttons.main_paint = p.buttons.settings_paint = false;
  p.buttons.main_centre = false;
  s.doc.overlays.labels.shown = false;
}

}  // namespace

std::filesystem::path PaintFolder(const Session& s) { return StartupSubfolder(s, "Paint"); }

void PaintAt(Session& s, const Ports& ports, PixelPoint p) {
  const BusyScope busy(ports.busy);
  PaintRecords& records = s.doc.overlays.paint;
  if (records.size() >= kMaxPaintRecords) {
    ports.dialogs.Refuse("ペイントの数が多すぎます．これ以上塗れません．", "ペイント個数オーバー");
    return;
  }
  const MapPoint m = PixelMapping(s.doc.view, s.doc.size).ToMap(p.x, p.y);
  const Colour colour = s.paint.palette.colours[s.paint.palette.selected];
  records.push_back({m.x, m.y, colour});
  s.paint.counter = static_cast<int>(records.size());
  s.paint.buttons.undo = true;
  // The click shows as every later redraw will show it: the paint replayed
  // under the lines and texts drawn over it (graticule, scale bar, credit),
  // so that the whole region fills and no fringe of the old colour stays
  // around their letters.
  RedrawMap(s);
}

void OpenPainting(Session& s, const Ports& ports) {
  if (!PaintingAllowed(s)) return;
  s.doc.overlays.labels.shown = false;
  s.paint.buttons.settings_paint = s.paint.buttons.main_paint = s.paint.buttons.main_labels = false;
  s.paint.window_shown = true;
  StartNewPainting(s, ports);
}

void StartNewPainting(Session& s, const Ports& ports) {
  if (!s.doc.overlays.paint.empty() &&
      ports.dialogs.Ask("現在のペイントを廃棄して新規にペイント作業を開始しますか？", "新規ペイントの開始",
                        Buttons::kOkCancel, Icon::kQuestion) != Answer::kOk) {
    s.paint.buttons.main_paint = s.paint.buttons.main_labels = true;
    return;
  }
  s.doc.overlays.paint.clear();
  PaintingOn(s);
  RedrawMap(s);  // the map without paint and without labels
  s.paint.buttons.undo = false;
  s.paint.counter = 0;
}

void ContinuePainting(Session& s) {
  PaintingOn(s);
  s.paint.buttons.undo = !s.doc.overlays.paint.empty();
  RedrawMap(s);
}

void EndPainting(Session& s) {
  s.paint.Stop();
  ShowLabels(s);
}

void UndoPaint(Session& s) {
  if (s.doc.overlays.paint.empty()) return;
  s.doc.overlays.paint.pop_back();
  if (s.doc.overlays.paint.empty()) s.paint.buttons.undo = false;
  RedrawMap(s);
}

void ReadPaint(Session& s, const Ports& ports) {
  const auto path = ports.dialogs.ChooseOpenFile(kPaintFilter, PaintFolder(s).string());
  if (!path) return;
  if (const std::string error = ReadPaintFile(*path, s.doc.overlays.paint); !error.empty()) {
    ports.dialogs.Refuse(error, "ペイントファイルの読込");
    return;
  }
  RedrawMap(s);
  EndPainting(s);
}

void SavePaint(Session& s, const Ports& ports) {
  const auto path = ports.dialogs.ChooseSaveFile(kPaintSaveFilter, PaintFolder(s).string(), false);
  if (!path || path->empty()) return;
  if (const std::string error = WritePaintFile(*path, s.doc.overlays.paint); !error.empty())
    ports.dialogs.Refuse(error, "ペイントファイルの保存");
}

bool ClosePaintWindow(Session& s, const Ports& ports) {
  if (ports.dialogs.Ask("このウインドウを閉じるとペイント作業は続行できなくなりますがよろしいですか？　　　　",
                        "ペイントウインドウの終了", Buttons::kOkCancel, Icon::kQuestion) != Answer::kOk)
    return false;
  // The question says painting cannot go on: it ends as ペイント終了 ends
  // it, so that clicks on the map paint no more and the main window's ＋
  // and ﾗﾍﾞﾙ work again.
  s.paint.window_shown = false;
  EndPainting(s);
  return true;
}

void ChoosePalette(Session& s, int palette) {
  if (palette < 0 || palette >= static_cast<int>(kPalettes.size())) return;
  s.paint.palette.palette_item = palette;
  s.paint.palette.colours = kPalettes[palette].colours;
}

void ChooseSwatch(Session& s, int swatch) {
  if (swatch < 0 || swatch >= kSwatchCount) return;
  s.paint.palette.selected = swatch;
  s.paint.palette.swatch_chosen = true;
}

void ChooseSwatchColour(Session& s, int swatch, UserDialogs& dialogs) {
  if (swatch < 0 || swatch >= kSwatchCount) return;
  if (const auto colour = dialogs.ChooseColour(s.paint.palette.colours[swatch]))
    s.paint.palette.colours[swatch] = *colour;
}

void ShowDocumentPaint(Session& s) {
  s.paint.Stop();
  s.paint.counter = static_cast<int>(s.doc.overlays.paint.size());
}

}  // namespace kartix
