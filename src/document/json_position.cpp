#include "document/json_position.h"

#include <optional>

namespace kartix {

TextPosition PositionAt(std::string_view text, std::size_t offset) {
  TextPosition p;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++p.column;  // UTF-8 continuation bytes belong to the character before
    }
  }
  return p;
}

namespace {

// Walks a well-formed JSON text: only as much as finding a value needs.
class Walker {
 public:
  explicit Walker(std::string_view text) : t_(text) {}

  // The offset of the value at the path below the value at i.
  std::optional<std::size_t> Find(std::size_t i, const JsonPath& path, std::size_t step) {
    i = Blank(i);
    if (step == path.size()) return i;
    if (i >= t_.size()) return std::nullopt;
    std::optional<std::size_t> found;
    if (t_[i] == '{' && std::holds_alternative<std::string>(path[step])) {
      const std::string& name = std::get<std::string>(path[step]);
      i = Blank(i + 1);
      while (i < t_.size() && t_[i] != '}') {
        const std::size_t key_end = String(i);
        const bool match = Unquote(i, key_end) == name;
        const std::size_t value = Blank(Blank(key_end) + 1);  // past the colon
        if (match) found = Find(value, path, step + 1);
        i = Blank(Skip(value));
        if (i < t_.size() && t_[i] == ',') i = Blank(i + 1);
      }
    } else if (t_[i] == '[' && std::holds_alternative<std::size_t>(path[step])) {
      const std::size_t wanted = std::get<std::size_t>(path[step]);
      i = Blank(i + 1);
      for (std::size_t n = 0; i < t_.size() && t_[i] != ']'; ++n) {
        if (n == wanted) return Find(i, path, step + 1);
        i = Blank(Skip(i));
        if (i < t_.size() && t_[i] == ',') i = Blank(i + 1);
      }
    }
    return found;
  }

 private:
  std::size_t Blank(std::size_t i) const {
    while (i < t_.size() && (t_[i] == ' ' || t_[i] == '\t' || t_[i] == '\n' || t_[i] == '\r')) ++i;
    return i;
  }
  // Past the string that starts at i.
  std::size_t String(std::size_t i) const {
    for (++i; i < t_.size() && t_[i] != '"'; ++i)
      if (t_[i] == '\\') ++i;
    return i + 1;
  }
  // A member name as written; names with escapes are compared as written.
  std::string Unquote(std::size_t begin, std::size_t end) const {
    return std::string(t_.substr(begin + 1, end - begin - 2));
  }
  // Past the value that starts at i.
  std::size_t Skip(std::size_t i) const {
    if (i >= t_.size()) return i;
    if (t_[i] == '"') return String(i);
    if (t_[i] == '{' || t_[i] == '[') {
      int depth = 0;
      for (; i < t_.size(); ++i) {
        if (t_[i] == '"') {
          i = String(i) - 1;
        } else if (t_[i] == '{' || t_[i] == '[') {
          ++depth;
        } else if (t_[i] == '}' || t_[i] == ']') {
          if (--depth == 0) return i + 1;
        }
      }
      return i;
    }
    while (i < t_.size() && t_[i] != ',' && t_[i] != '}' && t_[i] != ']' && t_[i] != ' ' && t_[i] != '\n' &&
           t_[i] != '\r' && t_[i] != '\t')
      ++i;
    return i;
  }

  std::string_view t_;
};

}  // namespace

TextPosition PositionOf(std::string_view text, const JsonPath& path) {
  const auto offset = Walker(text).Find(0, path, 0);
  return PositionAt(text, offset.value_or(0));
}

std::string PathName(const JsonPath& path) {
  std::string name;
  for (const JsonStep& step : path) {
    if (const auto* key = std::get_if<std::string>(&step)) {
      if (!name.empty()) name += '.';
      name += *key;
    } else {
      name += '[' + std::to_string(std::get<std::size_t>(step)) + ']';
    }
  }
  return name;
}

}  // namespace kartix
