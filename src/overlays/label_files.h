// Label files (*.lbl): one label per line, its five cells joined by commas,
// CR LF, in Shift-JIS (code page 932). Modern editors' UTF-8 is read too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "render/label_overlay.h"

namespace kartix {

// Returns "" or the failure, naming the file and the cause. A character that
// Shift-JIS cannot hold is refused with its row; nothing is then written,
// and an existing file of that name stays as it was.
std::string WriteLabelFile(const std::filesystem::path& path, const std::vector<LabelRecord>& rows);

// Reads the file's lines, in pieces of at most 99 bytes, each split at
// commas, blanks and tabs into the cells of one row (missing cells empty,
// further fields dropped); appended to the rows or replacing them. Returns ""
// or the failure naming the file; the rows are then untouched.
std::string ReadLabelFile(const std::filesystem::path& path, std::vector<LabelRecord>& rows, bool append);

// The same rules for the file's bytes: "" with the rows, or the reason
// without the file name.
std::string ParseLabelBytes(std::string bytes, std::vector<LabelRecord>& rows, bool append);

}  // namespace kartix
