// Reading and writing the parts of a map document's JSON: the checks each
// value passes on the way in, and the first failure with its line and
// column and what was expected.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/json_position.h"
#include "engine/colour.h"

namespace kartix {

using Json = nlohmann::ordered_json;

inline constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// "#RRGGBB" of a colour held as 0x00BBGGRR.
inline std::string Hex(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return text;
}

// Reads the fields of a parsed file into the contents, checking each; the
// first bad value ends the reading with where and what was expected.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<std::string>& Unknown() const { return unknown_; }

  // The members of an object, each known name read by its reader; names
  // that are not known are noted for the warning.
  template <typename Fields>
  void Object(const Json& j, const JsonPath& path, const Fields& fields) {
    if (Failed()) return;
    if (!j.is_object()) return Fail(path, "{ } で囲んだ項目の組");
    for (const auto& [name, value] : j.items()) {
      JsonPath at = path;
      at.emplace_back(name);
      bool known = false;
      for (const auto& [field, read] : fields)
        if (name == field) {
          known = true;
          read(value, at);
        }
      if (!known) unknown_.push_back(PathName(at));
      if (Failed()) return;
    }
  }

  template <typename Each>
  void Array(const Json& j, const JsonPath& path, std::size_t largest, const char* what, const Each& each) {
    if (Failed()) return;
    if (!j.is_array()) return Fail(path, "[ ] で囲んだ並び");
    if (j.size() > largest)
      return FailWith(path, "\"" + PathName(path) + "\" の" + what + "は " + std::to_string(largest) + " 個までです（" +
                                std::to_string(j.size()) + " 個あります）");
    for (std::size_t i = 0; i < j.size() && !Failed(); ++i) {
      JsonPath at = path;
      at.emplace_back(i);
      each(j[i], at);
    }
  }

  void Bool(const Json& j, const JsonPath& path, bool& out) {
    if (!j.is_boolean()) return Fail(path, "true か false");
    out = j.get<bool>();
  }

  void Integer(const Json& j, const JsonPath& path, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (!j.is_number_integer()) return Fail(path, "整数");
    const bool is_unsigned = j.is_number_unsigned();
    const std::int64_t v =
        is_unsigned ? static_cast<std::int64_t>(std::min<std::uint64_t>(j.get<std::uint64_t>(), kInt32Max + 1ull))
                    : j.get<std::int64_t>();
    if (v < lo || v > hi) return Fail(path, std::to_string(lo) + " から " + std::to_string(hi) + " までの整数");
    out = v;
  }
  void Int32(const Json& j, const JsonPath& path, std::int64_t lo, std::int64_t hi, std::int32_t& out) {
    std::int64_t v = out;
    Integer(j, path, lo, hi, v);
    out = static_cast<std::int32_t>(v);
  }

  // A finite number.
  void Number(const Json& j, const JsonPath& path, double& out) {
    if (!j.is_number() || !std::isfinite(j.get<double>())) return Fail(path, "数");
    out = j.get<double>();
  }

  void Text(const Json& j, const JsonPath& path, std::string& out) {
    if (!j.is_string()) return Fail(path, "\" \" で囲んだ文字列");
    out = j.get<std::string>();
  }

  void ColourValue(const Json& j, const JsonPath& path, Colour& out) {
    static constexpr const char* kExpected = "\"#RRGGBB\" の形の色（# と 16 進数 6 桁）";
    if (!j.is_string()) return Fail(path, kExpected);
    const std::string& s = j.get_ref<const std::string&>();
    unsigned r = 0, g = 0, b = 0;
    const bool hex = s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
                       return std::isxdigit(static_cast<unsigned char>(c));
                     });
    if (!hex || std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) return Fail(path, kExpected);
    out = r | g << 8 | b << 16;
  }

  void Fail(const JsonPath& path, const std::string& expected) {
    if (Failed()) return;
    const TextPosition at = PositionOf(text_, path);
    // A space between the Japanese and what the expectation begins or
    // ends with in letters, digits or quotes, as the program's texts set them.
    const auto latin = [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '"' || c == '-' || c == '{' || c == '[';
    };
    const bool space_before = !expected.empty() && latin(expected.front());
    const bool space_after = !expected.empty() && latin(expected.back());
    error_ = std::to_string(at.line) + " 行 " + std::to_string(at.column) + " 列: \"" + PathName(path) + "\" は" +
             (space_before ? " " : "") + expected + (space_after ? " " : "") + "にしてください";
  }
  void FailWith(const JsonPath& path, const std::string& message) {
    if (Failed()) return;
    const TextPosition at = PositionOf(text_, path);
    error_ = std::to_string(at.line) + " 行 " + std::to_string(at.column) + " 列: " + message;
  }

 private:
  std::string_view text_;
  std::string error_;
  std::vector<std::string> unknown_;
};

using Field = std::pair<const char*, std::function<void(const Json&, const JsonPath&)>>;

inline JsonPath At(JsonPath path, JsonStep step) {
  path.push_back(std::move(step));
  return path;
}

}  // namespace kartix
