// Label files (*.lbl): one label per line, its five cells joined by commas,
// CR LF, in Shift-JIS (code page 932). Modern editors' UTF-8 is read too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "render/label_overlay.h"

namespace kartix {

// Returns "" or the failure, naming the file and the cause. A row that would
// not read back as it is refused with its row: a character Shift-JIS cannot
// hold, a blank, tab, comma or line break in a cell (the file's separators),
// or a line longer than a read takes whole. Nothing is then written, and an
// existing file of that name stays as it was.
std::string WriteLabelFile(const std::filesystem::path& path, const std::vector<LabelRecord>& rows);

// The file's bytes for the rows: "" with the bytes, or the refusal with its
// row, without the file name.
std::string LabelFileBytes(const std::vector<LabelRecord>& rows, std::string& bytes);

// Reads the file's lines (LF, CR LF or CR), in pieces of at most 99 bytes,
// each split at commas, blanks and tabs into the cells of one row (missing
// cells empty, further fields dropped); appended to the rows or replacing
// them, at most kMaxLabels in all. Returns "" or the failure naming the file;
// the rows are then untouched. With `lines`, the line of the file of each
// row read.
std::string ReadLabelFile(const std::filesystem::path& path, std::vector<LabelRecord>& rows, bool append,
                          std::vector<std::size_t>* lines = nullptr);

// The same rules for the file's bytes: "" with the rows, or the reason
// without the file name.
std::string ParseLabelBytes(std::string_view bytes, std::vector<LabelRecord>& rows, bool append,
                            std::vector<std::size_t>* lines = nullptr);

}  // namespace kartix
