/*
 * Turns a file's bytes into rows of cells. It refuses UTF-16 and takes a text with the UTF-8 mark,
 * plain ASCII or well-formed UTF-8 as it is, converting anything else from Shift-JIS. It then
 * picks the separator from the first line and splits the text into rows, dropping blank ones and
 * refusing tables beyond the size limits.
 */
#include "datamap/table_reader.h"

#include <optional>

#include "text/full_width.h"
#include "text/shift_jis.h"
#include "text/text_lines.h"

namespace kartix {

namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Steps over one line end (CR LF, LF or CR) at i.
void SkipLineEnd(std::string_view s, std::size_t& i) {
  // Needs i < s.size(); a CR followed by LF is one line end.
  if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
  ++i;
}

bool HasNonAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// A tab on the first line, outside quotes, makes the text tab-separated.
char FindSeparator(std::string_view s) {
  bool quoted = false;
  for (const char c : s) {
    // Line ends inside quotes do not end the first line, so a tab after a quoted line break still
    // counts.
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && IsLineEnd(c))
      break;
    else if (!quoted && c == '\t')
      return '\t';
  }
  return ',';
}

// Cuts the text into rows; "" or the first fault of quoting.
std::string SplitRows(std::string_view s, char separator, std::vector<TableRow>& rows) {
  // `line` counts the file's lines, line breaks inside quoted cells included, so each row and
  // fault carries the line it starts on.
  int line = 1;
  std::size_t cells = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    TableRow row{line, {}};
    for (;;) {  // one cell each round
      std::string cell;
      if (i < s.size() && s[i] == '"') {
        const int opened = line;
        ++i;
        for (;;) {
          if (i >= s.size())
            return std::to_string(opened) + " 行目で始まる \" が閉じていません（\" で囲んだ欄は \" で閉じてください）";
          if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') {
            cell += '"';
            i += 2;
          } else if (s[i] == '"') {
            ++i;
            break;
          } else if (IsLineEnd(s[i])) {
            // Any line end inside quotes becomes a single LF in the cell.
            cell += '\n';
            SkipLineEnd(s, i);
            ++line;
          } else {
            cell += s[i++];
          }
        }
        // After the closing quote only the separator, a line end or the end of the text may
        // follow: "a"b is refused.
        if (i < s.size() && s[i] != separator && !IsLineEnd(s[i]))
          return std::to_string(line) +
                 " 行目: \" で閉じた欄のあとに区切りがありません（欄の中の \" は \"\" と書いてください）";
      } else {
        // A quote inside an unquoted cell is kept as it is, as spreadsheets read it.
        while (i < s.size() && s[i] != separator && !IsLineEnd(s[i])) cell += s[i++];
      }
      if (row.cells.size() == kMostTableColumns)
        return std::to_string(row.line) + " 行目: 欄が多すぎます（" + std::to_string(kMostTableColumns) + " 列まで）";
      // The cell count includes rows that later prove blank and are left out.
      if (++cells > kMostTableCells)
        return std::to_string(row.line) + " 行目: 表が大きすぎます（欄は全部で " + std::to_string(kMostTableCells) +
               " まで）";
      row.cells.push_back(std::move(cell));
      // A separator at the very end of the text still yields one more, empty, cell.
      if (i < s.size() && s[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    if (i < s.size()) {
      SkipLineEnd(s, i);
      ++line;
    }
    bool blank = true;
    for (const std::string& cell : row.cells) blank = blank && TrimBlanks(cell).empty();
    // Blank rows are dropped before the row limit is checked.
    if (blank) continue;
    if (rows.size() == kMostTableRows)
      return "行が多すぎます（見出しと " + std::to_string(kMostTableRows - 1) + " 行まで）";
    rows.push_back(std::move(row));
  }
  return {};
}

}  // namespace

std::string ReadTableText(std::string_view bytes, TableText& table) {
  if (StartsAsUtf16(bytes)) return "UTF-16 の表は読めません（UTF-8 か Shift-JIS の CSV で保存してください）";
  TableText read;
  std::string text;
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.remove_prefix(kUtf8Bom.size());
    if (!IsUtf8(bytes)) return "文字コードが UTF-8 ではありません（UTF-8 の印で始まっています）";
    text = bytes;
  } else if (!HasNonAscii(bytes) || IsUtf8(bytes)) {
    // Shift-JIS Japanese text is almost never well-formed UTF-8.
    text = bytes;
  } else if (std::optional<std::string> utf8 = ShiftJisToUtf8(bytes)) {
    read.encoding = TextEncoding::kShiftJis;
    text = std::move(*utf8);
  } else {
    return "文字コードが UTF-8 でも Shift-JIS でもありません";
  }
  read.separator = FindSeparator(text);
  if (std::string why = SplitRows(text, read.separator, read.rows); !why.empty()) return why;
  if (read.rows.empty()) return "表が空です";
  table = std::move(read);
  return {};
}

}  // namespace kartix
