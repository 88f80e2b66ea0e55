// Getting the map out: the whole picture at its size, counted out tile by
// tile, onto the clipboard or into a PNG, JPEG or BMP file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// The picture, (600 / d) x n pixels square, tile by tile: each tile's
// progress shown, the view scrolled to it and the session told what its
// redraw tells, the picture itself drawn once (see RedrawTiles). The view
// ends on the last tile. The result shows the canvas until its next redraw.
ImageView RenderOutputPicture(Session& session, Progress& progress);

// For a session drawn only to write its picture once (kartix-render): the
// canvas made the size of the picture and a margin. Beyond the picture the
// raster matters to paint records, whose fills run on past its edges, and
// to the boxes of labels and scale-bar figures, which take the colour of a
// pixel a little past a picture's edge; so with no paint records, and the
// margin their boxes reach, the picture stays the same and its redraw
// touches a fraction of the memory. The window keeps its canvas: it may be
// painted on next.
void FitCanvasToPicture(Session& session);

// コピー: the picture without the centre mark onto the clipboard.
// Returns "" or the message of a failure: the clipboard then holds no map.
std::string CopyMapToClipboard(Session& session, Clipboard& clipboard, Progress& progress);

// ｸﾘｯﾌﾟﾎﾞｰﾄﾞｸﾘｱ.
void ClearClipboard(Session& session, Clipboard& clipboard);

// 保存, first half: the centre mark goes off and the save dialog asks for a
// name in the folder given; a name without an extension gets the format's.
std::optional<std::filesystem::path> ChooseImageFile(Session& session, UserDialogs& dialogs,
                                                     const std::filesystem::path& folder);

// 保存, second half: renders the picture and writes it in the chosen format
// whatever the name's extension. Returns empty, or the failure's message.
std::string WriteMapImage(Session& session, const std::filesystem::path& path, ImageFormat format, Progress& progress);

// The format menu: the save button's hint for a format, and its filter.
std::string SaveHint(ImageFormat format);
std::string SaveFilter(ImageFormat format);

}  // namespace kartix
