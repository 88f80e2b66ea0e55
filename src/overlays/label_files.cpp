#include "overlays/label_files.h"

#include <cerrno>
#include <cstdio>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "text/shift_jis.h"
#include "text/split_fields.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

// Far more labels than a map can hold; a larger file is not a label file.
constexpr std::uintmax_t kLargestLabelFile = 8 << 20;

// What ends a cell when the file is read: such a character in a cell would
// split it, and the label would not read back as it was saved.
constexpr std::string_view kSeparators{" \t,\r\n\0", 6};

std::string Failure(const std::filesystem::path& path, const char* what, const std::string& why) {
  return "ラベルファイル " + path.string() + " " + what + "（" + why + "）";
}

bool HasNonAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

std::string LabelFileBytes(const std::vector<LabelRecord>& rows, std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LabelRecord& r = rows[i];
    const std::string row = std::to_string(i + 1) + " 行目";
    for (int c = 0; c < kLabelColumns; ++c)
      if (LabelCell(r, c).find_first_of(kSeparators) != std::string::npos)
        return row + "の「" + kLabelColumnNames[c] +
               "」に半角の空白・タブ・コンマ・改行があります（ファイルでは区切りになります．全角の空白などに変えてくだ"
               "さい）";
    const std::string line = r.mark + "," + r.x + "," + r.y + "," + r.text + "," + r.size;
    std::string unencodable;
    const std::optional<std::string> sjis = Utf8ToShiftJis(line, unencodable);
    if (!sjis) return row + "の「" + unencodable + "」は Shift-JIS で書けない文字です";
    // A longer line would be read back as two rows.
    if (sjis->size() >= kLinePieceBytes)
      return row + "が長すぎます（Shift-JIS で " + std::to_string(sjis->size()) + " バイト，" +
             std::to_string(kLinePieceBytes - 1) + " バイトまでです）";
    out += *sjis + "\r\n";
  }
  bytes = std::move(out);
  return {};
}

std::string WriteLabelFile(const std::filesystem::path& path, const std::vector<LabelRecord>& rows) {
  std::string bytes;
  if (const std::string why = LabelFileBytes(rows, bytes); !why.empty()) return Failure(path, "に保存できません", why);
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return Failure(path, "に保存できません", error);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size())
    return Failure(path, "に保存できません", FailureCause(errno));
  if (!file.Commit(error)) return Failure(path, "に保存できません", error);
  return {};
}

std::string ParseLabelBytes(std::string_view bytes, std::vector<LabelRecord>& rows, bool append,
                            std::vector<std::size_t>* lines) {
  // Shift-JIS as the program writes it, unless the text is UTF-8: with its
  // mark, or well-formed and beyond ASCII (Shift-JIS Japanese text is almost
  // never well-formed UTF-8).
  TextEncoding encoding = TextEncoding::kShiftJis;
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.remove_prefix(kUtf8Bom.size());
    encoding = TextEncoding::kUtf8;
  } else if (HasNonAscii(bytes) && IsUtf8(bytes)) {
    encoding = TextEncoding::kUtf8;
  }
  if (encoding == TextEncoding::kUtf8 ? !IsUtf8(bytes) : !ShiftJisToUtf8(bytes))
    return "文字コードが Shift-JIS でも UTF-8 でもありません";
  // A row at a time, straight from the file's bytes: a file of many short
  // lines costs its rows, up to the table's limit, and no more.
  std::vector<LabelRecord> read = append ? rows : std::vector<LabelRecord>{};
  std::vector<std::size_t> read_lines;
  TextPieces pieces(bytes, encoding);
  while (const std::optional<TextPiece> piece = pieces.Next()) {
    if (read.size() >= kMaxLabels) return "ラベルが " + std::to_string(kMaxLabels) + " 個を超えています";
    // No byte of a Shift-JIS character is a separator, so the piece
    // converts whole before it is split.
    const std::vector<std::string> fields = SplitFields(
        encoding == TextEncoding::kUtf8 ? std::string(piece->text) : ShiftJisToUtf8(piece->text).value_or(""));
    LabelRecord r;
    for (int c = 0; c < kLabelColumns && c < static_cast<int>(fields.size()); ++c) LabelCell(r, c) = fields[c];
    read.push_back(std::move(r));
    if (lines) read_lines.push_back(piece->line);
  }
  rows = std::move(read);
  if (lines) *lines = std::move(read_lines);
  return {};
}

std::string ReadLabelFile(const std::filesystem::path& path, std::vector<LabelRecord>& rows, bool append,
                          std::vector<std::size_t>* lines) {
  std::string bytes;
  if (const std::string error = ReadTextFile(path, kLargestLabelFile, bytes); !error.empty())
    return Failure(path, "を読み込めません", error);
  if (const std::string why = ParseLabelBytes(bytes, rows, append, lines); !why.empty())
    return Failure(path, "を読み込めません", why);
  return {};
}

}  // namespace kartix
