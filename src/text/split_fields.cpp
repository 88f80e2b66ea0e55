/*
 * Splits with a two-state scan: outside a field blanks are skipped and a comma emits an empty
 * field, while inside one a blank or comma closes it; for example, "a,,b" gives a, an empty field,
 * then b.
 */
#include "text/split_fields.h"

namespace kartix {

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool inside = false;
  auto emit = [&] {
    if (fields.size() < kMaxFields) fields.push_back(field);
    field.clear();
    inside = false;
  };
  for (const char c : line) {
    if (c == '\0') break;
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    if (inside) {
      if (blank || c == ',')
        emit();
      else
        field += c;
    } else if (c == ',') {
      emit();
    } else if (!blank) {
      field = c;
      inside = true;
    }
  }
  if (inside) emit();
  return fields;
}

}  // namespace kartix
