/*
 * Converts paint records to text lines and back, and moves them between files and memory. Writing
 * goes through an atomic file that is committed only after every line is written. Reading loads
 * the text under a size limit, then parses it into a scratch list.
 */
#include "painting/paint_files.h"

#include <cerrno>
#include <cstdio>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "text/integer_fields.h"
#include "text/printable.h"
#include "text/split_fields.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// A paint file of the most records is about 35 KB; anything far beyond
// that is not one.
constexpr std::uintmax_t kLargestPaintFile = 1 << 20;

// Wraps a reason from reading or from parsing in one message that names the file, so both kinds of
// refusal read alike.
std::string Refusal(const std::filesystem::path& path, const std::string& why) {
  return "ペイントファイル " + path.string() + " を読み込めません（" + why + "）";
}

}  // namespace

std::string PaintLine(const PaintRecord& r) {
  // The 8s are minimum widths, not limits: -2147483648 still prints in full at 11 characters, and
  // the whole line stays well within 64 bytes.
  char line[64];
  std::snprintf(line, sizeof line, "%8d,%8d,0x%08x", r.x, r.y, r.colour);
  return line;
}

std::string WritePaintFile(const std::filesystem::path& path, const PaintRecords& records) {
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return "ペイントファイル " + path.string() + " に保存できません（" + error + "）";
  for (const PaintRecord& r : records) {
    const std::string line = PaintLine(r) + "\r\n";
    // No single write is checked; the stream's error flag, tested once after the loop, catches a
    // failure in any of them.
    std::fwrite(line.data(), 1, line.size(), file.Stream());
  }
  if (std::ferror(file.Stream()))
    return "ペイントファイル " + path.string() + " に保存できません（" + FailureCause(errno) + "）";
  if (!file.Commit(error)) return "ペイントファイル " + path.string() + " に保存できません（" + error + "）";
  return {};
}

std::string ParsePaintText(std::string_view text, PaintRecords& records) {
  // A file saved by an editor that marks UTF-8.
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  if (StartsAsUtf16(text)) return "UTF-16 で書かれています．UTF-8 か Shift-JIS で保存し直してください";
  // Records gather here and replace `records` only after the last line passes.
  PaintRecords read;
  TextPieces pieces(text);
  while (const std::optional<TextPiece> piece = pieces.Next()) {
    const std::vector<std::string> fields = SplitFields(piece->text);
    // A line with no fields, whether blank or only separators, is skipped rather than refused.
    if (fields.empty()) continue;
    const std::string where = std::to_string(piece->line) + " 行目";
    if (fields.size() < 3) return where + "に x，y，色の３つがありません";
    // The colour must parse whole, while x and y below take only their leading digits.
    const std::optional<std::int32_t> colour = WholeInteger(fields[2]);
    if (!colour) return where + "の色 '" + Printable(fields[2]) + "' は整数ではありません";
    // Checked before the push: once kMaxPaintRecords are read, the next non-blank line is refused,
    // so a file of exactly kMaxPaintRecords lines passes.
    if (read.size() == kMaxPaintRecords) return "ペイントが " + std::to_string(kMaxPaintRecords) + " 個を超えています";
    read.push_back({LeadingDecimal(fields[0]), LeadingDecimal(fields[1]), static_cast<Colour>(*colour)});
  }
  records = std::move(read);
  return {};
}

std::string ReadPaintFile(const std::filesystem::path& path, PaintRecords& records) {
  std::string text;
  if (const std::string error = ReadTextFile(path, kLargestPaintFile, text); !error.empty())
    return Refusal(path, error);
  if (const std::string why = ParsePaintText(text, records); !why.empty()) return Refusal(path, why);
  return {};
}

}  // namespace kartix
