#include <gtest/gtest.h>

#include "text/integer_fields.h"
#include "text/text_lines.h"

namespace kartix {
namespace {

TEST(LeadingDecimal, ReadsAsFarAsTheDigitsGo) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"3970000", 3970000}, {"  -12", -12}, {"+7", 7},        {"12abc", 12},
      {"abc", 0},           {"", 0},        {"2147483647", INT32_MAX}, {"99999999999", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"-99999999999", INT32_MIN}, {"0x10", 0}};
  for (auto [field, value] : cases) EXPECT_EQ(LeadingDecimal(field), value) << field;
}

TEST(WholeInteger, DecimalOrHexadecimalWithTheToolkitsPrefixes) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"0x00c0e474", 0x00C0E474}, {"0X00C0E474", 0x00C0E474}, {"x00c0e474", 0x00C0E474},
      {"X10", 16},                {"$ff", 255},               {"12641396", 12641396},
      {"-1", -1},                 {"0xFFFFFFFF", -1},          {"2147483647", INT32_MAX},
      {"2147483648", std::nullopt}, {"0x100000000", std::nullopt}, {"", std::nullopt},
      {"0x", std::nullopt},       {"12a", std::nullopt},      {"0x00c0e474\r", std::nullopt},
      {" 12", std::nullopt},      {"1.5", std::nullopt}};
  for (auto [field, value] : cases) EXPECT_EQ(WholeInteger(field), value) << field;
}

TEST(TextLines, LinesAndTheirNinetyNineBytePieces) {
  const std::string d98(98, 'd'), d99(99, 'd'), d150(150, 'd');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},       // a last line without its line feed
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\rb\n", {"a\rb"}},       // a lone CR is text
      {"", {}},
      {d98 + "\r\n", {d98}},                    // 98 bytes and the line feed: one piece
      {d99 + "\r\n", {d99, ""}},                // 99 bytes: the line feed makes a piece of its own
      {d150 + "\n", {d99, std::string(51, 'd')}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(TextLines(text), lines) << text.size();
}

}  // namespace
}  // namespace kartix
