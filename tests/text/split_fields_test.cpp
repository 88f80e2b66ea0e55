#include "text/split_fields.h"

#include <gtest/gtest.h>

namespace kartix {
namespace {

using Fields = std::vector<std::string>;

TEST(SplitFields, TableOfLines) {
  struct Case {
    std::string line;
    Fields fields;
  };
  const Case cases[] = {
      // Separators.
      {"a,b,c\n", {"a", "b", "c"}},
      {",x", {"", "x"}},
      {"a,,b", {"a", "", "b"}},
      {"a ,b", {"a", "", "b"}},  // the blank ends a; the comma then gives an empty field
      {"a\tb c", {"a", "b", "c"}},
      {"a,", {"a"}},
      {"a,,", {"a", ""}},
      // The lines of a paint file, padded or not, blanks for commas.
      {"   12,   34,0x00FF0000\n", {"12", "34", "0x00FF0000"}},
      {" 3970000, 5355000,0x00c0e474\r\n", {"3970000", "5355000", "0x00c0e474\r"}},
      {"3970000 5355000 12641396", {"3970000", "5355000", "12641396"}},
      // Label lines: Japanese text passes through whole; a full-width space
      // is not a separator.
      {"○,3969000,5353500,東京,8\n", {"○", "3969000", "5353500", "東京", "8"}},
      {"東京 タワー", {"東京", "タワー"}},
      {"東京　タワー", {"東京　タワー"}},
      {"\x93\x8c\x8b\x9e,\x83\x5e\x83\x8f", {"\x93\x8c\x8b\x9e", "\x83\x5e\x83\x8f"}},  // Shift-JIS bytes
      {",,,,,", {"", "", "", "", ""}},
      // A carriage return belongs to the field; nothing at all gives no field.
      {"a\r\n", {"a\r"}},
      {"\n", {}},
      {"", {}},
      {"  \t ", {}},
      // A NUL byte ends the text.
      {std::string("a,b\0c,d", 7), {"a", "b"}},
      // At most ten fields.
      {"1,2,3,4,5,6,7,8,9,10,11,12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFields(c.line), c.fields) << '"' << c.line << '"';
}

}  // namespace
}  // namespace kartix
