// Paint files (*.pnt): one record per line, "%8d,%8d,0x%08x" and CR LF, in
// paint order. Written whole or not at all; read all or nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "render/paint_records.h"

namespace kartix {

// Returns "" or the message of the failure, naming the file; an existing
// file of that name is then left as it was.
std::string WritePaintFile(const std::filesystem::path& path, const PaintRecords& records);

// Reads the records of a file: lines with or without padding, blanks or tabs
// for commas, colours in hexadecimal (0x, x, $) or decimal, LF, CR LF or CR
// line ends, a UTF-8 mark at the start skipped. Blank lines are skipped.
// Returns "" with the records, or the refusal naming the file and its line
// (or the cause); the records are then untouched.
std::string ReadPaintFile(const std::filesystem::path& path, PaintRecords& records);

// The same rules for the file's text: "" with the records, or the reason
// (the line, or too many records) without the file name.
std::string ParsePaintText(std::string_view text, PaintRecords& records);

// The line of a record, without its line end.
std::string PaintLine(const PaintRecord& record);

}  // namespace kartix
