#include "overlays/label_files.h"

#include <cerrno>
#include <cstdio>

#include "output/atomic_file.h"
#include "output/write_failure.h"
#include "text/shift_jis.h"
#include "text/split_fields.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// Far more labels than a map can hold; a larger file is not a label file.
constexpr std::uintmax_t kLargestLabelFile = 8 << 20;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Failure(const std::filesystem::path& path, const char* what, const std::string& why) {
  return "ラベルファイル " + path.string() + " " + what + "（" + why + "）";
}

bool HasNonAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

std::string WriteLabelFile(const std::filesystem::path& path, const std::vector<LabelRecord>& rows) {
  std::string bytes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LabelRecord& r = rows[i];
    const std::string line = r.mark + "," + r.x + "," + r.y + "," + r.text + "," + r.size;
    std::string unencodable;
    const std::optional<std::string> sjis = Utf8ToShiftJis(line, unencodable);
    if (!sjis)
      return Failure(path, "に保存できません",
                     std::to_string(i + 1) + " 行目の「" + unencodable + "」は Shift-JIS で書けない文字です");
    bytes += *sjis + "\r\n";
  }
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return Failure(path, "に保存できません", error);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size())
    return Failure(path, "に保存できません", FailureCause(errno));
  if (!file.Commit(error)) return Failure(path, "に保存できません", error);
  return {};
}

std::string ParseLabelBytes(std::string bytes, std::vector<LabelRecord>& rows, bool append) {
  // Shift-JIS as the program writes it, unless the text is UTF-8: with its
  // mark, or well-formed and beyond ASCII (Shift-JIS Japanese text is almost
  // never well-formed UTF-8).
  TextEncoding encoding = TextEncoding::kShiftJis;
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.erase(0, kUtf8Bom.size());
    encoding = TextEncoding::kUtf8;
  } else if (HasNonAscii(bytes) && IsUtf8(bytes)) {
    encoding = TextEncoding::kUtf8;
  }
  if (encoding == TextEncoding::kUtf8 ? !IsUtf8(bytes) : !ShiftJisToUtf8(bytes))
    return "文字コードが Shift-JIS でも UTF-8 でもありません";
  std::vector<LabelRecord> read = append ? rows : std::vector<LabelRecord>{};
  for (const std::string& piece : TextLines(bytes, encoding)) {
    const std::vector<std::string> fields = SplitFields(piece);
    LabelRecord r;
    for (int c = 0; c < kLabelColumns && c < static_cast<int>(fields.size()); ++c)
      LabelCell(r, c) = encoding == TextEncoding::kUtf8 ? fields[c] : ShiftJisToUtf8(fields[c]).value_or("");
    read.push_back(std::move(r));
  }
  rows = std::move(read);
  return {};
}

std::string ReadLabelFile(const std::filesystem::path& path, std::vector<LabelRecord>& rows, bool append) {
  std::string bytes;
  if (const std::string error = ReadTextFile(path, kLargestLabelFile, bytes); !error.empty())
    return Failure(path, "を読み込めません", error);
  if (const std::string why = ParseLabelBytes(std::move(bytes), rows, append); !why.empty())
    return Failure(path, "を読み込めません", why);
  return {};
}

}  // namespace kartix
