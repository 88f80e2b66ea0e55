/*
 * Checks the member names of a JSON text in one SAX pass, before the text is read into a document.
 * NameCheck keeps a stack of open objects and arrays. Each object holds the names it has seen and
 * the key read last, and each array holds the index of its last element. A refusal therefore
 * builds the path to the name at fault, and PositionOf turns that path into a line and column. A
 * callback returning false stops the parse.
 */
#include "document/member_names.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <unordered_set>
#include <vector>

#include "document/json_position.h"
#include "document/json_reader.h"
#include "text/characters.h"
#include "text/printable.h"

namespace kartix {

namespace {

// Reading an object of n names compares about n²/2 pairs; all the objects
// of a file together may cost this many.
constexpr std::size_t kMostComparisons = 50'000'000;

class NameCheck : public nlohmann::json_sax<Json> {
 public:
  explicit NameCheck(std::string_view text) : text_(text) {}

  const std::string& Refusal() const { return refusal_; }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  // Value comes first, so an object inside an array counts as that array's next element before the
  // object itself is pushed.
  bool start_object(std::size_t) override {
    Value();
    open_.push_back({true});
    return true;
  }
  bool key(string_t& name) override {
    Open& object = open_.back();
    // Adding the count of names already seen before inserting totals n(n−1)/2 over an object of n
    // names: 1000 names add 499,500.
    comparisons_ += object.names.size();
    object.key = name;
    // The check comes before the insert, so the 1001st name is refused, not the 1000th.
    if (object.names.size() == kMostMembers)
      return Refuse("1 つの { } に項目が " + std::to_string(kMostMembers) + " を超えてあります");
    if (comparisons_ > kMostComparisons) return Refuse("{ } の項目が多すぎます");
    if (!object.names.insert(name).second) return Refuse("\"" + ShownName(name) + "\" が 1 つの { } に 2 度あります");
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    Value();
    open_.push_back({false});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  // A syntax error stops the pass with no refusal, so the reader that parses the text afterwards
  // reports it.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Open {
    bool object = false;
    std::unordered_set<std::string> names;  // of an object
    std::string key;                        // of an object: the name read last
    std::optional<std::size_t> index;       // of an array: the element read last
  };

  // A value begins: in an array, the next element.
  bool Value() {
    // The first element gets index 0; each later value in the array adds one.
    if (!open_.empty() && !open_.back().object) open_.back().index = open_.back().index ? *open_.back().index + 1 : 0;
    return true;
  }

  bool Refuse(const std::string& why) {
    JsonPath path;
    // The innermost entry is always the object whose key is at fault. Each enclosing array already
    // has an index, because the value that opened its child set one.
    for (const Open& o : open_) {
      if (o.object)
        path.emplace_back(o.key);
      else if (o.index)
        path.emplace_back(*o.index);
    }
    const TextPosition at = PositionOf(text_, path);
    refusal_ =
        std::to_string(at.line) + " 行 " + std::to_string(at.column) + " 列: JSON として読めません（" + why + "）";
    return false;
  }

  std::string_view text_;
  std::vector<Open> open_;
  std::size_t comparisons_ = 0;
  std::string refusal_;
};

}  // namespace

std::string ShownName(std::string_view name) {
  constexpr std::size_t kLongestName = 40;
  const std::string_view shown = FirstCharacters(name, kLongestName);
  // The ellipsis is added only when the name was cut.
  return Printable(shown) + (shown.size() < name.size() ? "…" : "");
}

std::string CheckMemberNames(std::string_view text) {
  NameCheck check(text);
  // The parse's own result is not used: only a refusal makes the answer non-empty.
  Json::sax_parse(text, &check);
  return check.Refusal();
}

}  // namespace kartix
