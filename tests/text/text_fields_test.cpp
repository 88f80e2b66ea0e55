/*
 * Tests for the text helpers. LeadingDecimal reads the decimal digits at the start of a field.
 * WholeInteger accepts only an entire field written in decimal or hexadecimal. TextPieces splits
 * text into lines and pieces of at most 99 bytes, each tagged with its line number. Printable
 * spells out control characters and bytes that are not UTF-8.
 */
#include <gtest/gtest.h>

#include "text/integer_fields.h"
#include "text/printable.h"
#include "text/text_lines.h"

namespace kartix {
namespace {

TEST(LeadingDecimal, ReadsAsFarAsTheDigitsGo) {
  // Leading blanks and a sign are accepted, and reading stops at the first byte that is not a
  // digit. No digits gives 0, so "0x10" reads as 0. Overflow clamps to INT32_MAX or INT32_MIN.
  const std::pair<const char*, std::int32_t> cases[] = {{"3970000", 3970000},
                                                        {"  -12", -12},
                                                        {"+7", 7},
                                                        {"12abc", 12},
                                                        {"abc", 0},
                                                        {"", 0},
                                                        {"2147483647", INT32_MAX},
                                                        {"99999999999", INT32_MAX},
                                                        {"-2147483648", INT32_MIN},
                                                        {"-99999999999", INT32_MIN},
                                                        {"0x10", 0}};
  for (auto [field, value] : cases) EXPECT_EQ(LeadingDecimal(field), value) << field;
}

TEST(WholeInteger, DecimalOrHexadecimalWithTheToolkitsPrefixes) {
  // Hexadecimal takes any 32-bit pattern, so 0xFFFFFFFF is -1, while decimal 2147483648 fails. Any
  // extra byte, such as a blank, a CR or a dot, makes the whole field invalid.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {{"0x00c0e474", 0x00C0E474},
                                                                       {"0X00C0E474", 0x00C0E474},
                                                                       {"x00c0e474", 0x00C0E474},
                                                                       {"X10", 16},
                                                                       {"$ff", 255},
                                                                       {"12641396", 12641396},
                                                                       {"-1", -1},
                                                                       {"0xFFFFFFFF", -1},
                                                                       {"2147483647", INT32_MAX},
                                                                       {"2147483648", std::nullopt},
                                                                       {"0x100000000", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"0x", std::nullopt},
                                                                       {"12a", std::nullopt},
                                                                       {"0x00c0e474\r", std::nullopt},
                                                                       {" 12", std::nullopt},
                                                                       {"1.5", std::nullopt}};
  for (auto [field, value] : cases) EXPECT_EQ(WholeInteger(field), value) << field;
}

// Each piece with the line of the text it is on.
std::vector<std::pair<std::string, std::size_t>> Pieces(std::string_view text) {
  std::vector<std::pair<std::string, std::size_t>> pieces;
  // Next returns an empty result once the text is used up, which ends the loop.
  TextPieces reader(text);
  while (const auto piece = reader.Next()) pieces.emplace_back(piece->text, piece->line);
  return pieces;
}

TEST(TextPieces, LinesTheirNinetyNineBytePiecesAndTheLineOfEach) {
  const std::string d98(98, 'd'), d99(99, 'd'), d150(150, 'd');
  const std::pair<std::string, std::vector<std::pair<std::string, std::size_t>>> cases[] = {
      {"a\r\nb\r\n", {{"a", 1}, {"b", 2}}},
      {"a\nb", {{"a", 1}, {"b", 2}}},  // a last line without its line feed
      {"a\n\nb\n", {{"a", 1}, {"", 2}, {"b", 3}}},
      {"a\rb\r", {{"a", 1}, {"b", 2}}},           // a lone CR ends a line
      {"a\n\rb", {{"a", 1}, {"", 2}, {"b", 3}}},  // LF CR is two line ends
      {"", {}},
      {d98 + "\r\n", {{d98, 1}}},           // 98 bytes and the line feed: one piece
      {d99 + "\r\n", {{d99, 1}, {"", 1}}},  // 99 bytes: the line feed makes a piece of its own
      {d150 + "\nx\n", {{d99, 1}, {std::string(51, 'd'), 1}, {"x", 2}}},  // pieces keep their line
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(Pieces(text), pieces) << text.size();
}

TEST(Printable, SpellsOutControlsAndStrayBytesAndKeepsTheText) {
  const std::pair<std::string, std::string> cases[] = {
      {"0x00ff6f6f\r", "0x00ff6f6f\\r"},
      {"a\tb\nc", "a\\tb\\nc"},
      {"\x1b[2J", "\\x1b[2J"},  // an escape sequence that clears the screen
      {"\x7f", "\\x7f"},
      {"\xC2\x9B"
       "31m",
       "\\u009b31m"},                                // C1: CSI as one character
      {"\x93\x8c\x8b\x9e", "\\x93\\x8c\\x8b\\x9e"},  // Shift-JIS bytes are no UTF-8
      {"長崎県 ¢ 😀", "長崎県 ¢ 😀"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << text;
}

}  // namespace
}  // namespace kartix
