// Painting: a press on the map fills the enclosed region under it with the
// chosen swatch's colour and keeps the click, in map units, as a record that
// every redraw replays. The paint window starts, continues and ends it,
// undoes the last click, reads and saves paint files, and chooses colours.
#pragma once

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// A paint click at a picture pixel, under the busy cursor. The 1300th is
// refused with a message and paints nothing.
void PaintAt(Session& session, const Ports& ports, PixelPoint p);

// ﾍﾟｲﾝﾄ, 編集 → ペイント and the prefecture window's ペイント: labels hidden,
// the paint window shown, and a new painting started.
void OpenPainting(Session& session, const Ports& ports);
// 新規ペイント: asks before it discards existing records.
void StartNewPainting(Session& session, const Ports& ports);
void ContinuePainting(Session& session);  // 追加ペイント
void EndPainting(Session& session);       // ペイント終了: labels shown again
void UndoPaint(Session& session);         // 前に戻す
// 読込: a paint file replaces the records, then painting ends. A refused
// file is named in a message and changes nothing.
void ReadPaint(Session& session, const Ports& ports);
// 保存: the records into a file named exactly as typed.
void SavePaint(Session& session, const Ports& ports);
// 閉じる: asks; confirmed, painting ends as ペイント終了 ends it. True when
// the window should hide.
bool ClosePaintWindow(Session& session, const Ports& ports);

// 塗り色: a palette's eight colours into the swatches.
void ChoosePalette(Session& session, int palette);
// A swatch clicked: its colour paints from now on.
void ChooseSwatch(Session& session, int swatch);
// A swatch's " ...": the colour dialog sets its colour.
void ChooseSwatchColour(Session& session, int swatch, UserDialogs& dialogs);

// A document opened: painting stopped, the counter at its records.
void ShowDocumentPaint(Session& session);

// Whether painting can be opened: not while dotted borders are checked.
inline bool PaintingAllowed(const Session& s) { return !s.doc.options.dotted; }

// The folder the paint dialogs open in: Paint under the start-up folder,
// made when it is missing.
std::filesystem::path PaintFolder(const Session& session);

}  // namespace kartix
