// Reading the text files of the program (paint files, label files): the
// whole file, and its lines as the program reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kartix {

// The lines are read in pieces of at most this many bytes: a longer line
// counts as several lines.
inline constexpr std::size_t kLinePieceBytes = 99;

// The file's bytes; "" or the cause of the failure (no such file, not a
// regular file, larger than `largest` bytes, unreadable).
std::string ReadTextFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& text);

// How the bytes of a text make characters, so that a piece never ends
// inside one.
enum class TextEncoding { kAscii, kShiftJis, kUtf8 };

// The lines of a text, each ending before its line feed (a CR before the
// line feed dropped, as text files are read), each longer line cut into
// pieces of at most kLinePieceBytes bytes counting its line feed. A last
// line without a line feed counts too.
std::vector<std::string> TextLines(std::string_view text, TextEncoding encoding = TextEncoding::kAscii);

}  // namespace kartix
