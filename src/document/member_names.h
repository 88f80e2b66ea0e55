// The names in a JSON text's objects, checked in one pass before the text is
// read: a document's objects keep their members in file order, each new
// name compared with those before it, so an object of a hundred thousand
// names took minutes to read; and a name given twice would leave only its
// last value, silently.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kartix {

// Names one object may hold: a document's objects have a few dozen.
inline constexpr std::size_t kMostMembers = 1000;

// "" when every object holds at most kMostMembers names, each once, and the
// objects together cost little to read; else the refusal, with the line and
// column of the name at fault. A text that is not JSON passes: its fault is
// told where it is read.
std::string CheckMemberNames(std::string_view text);

// A name from a file as a message tells it: a long one by its first 40
// characters, control characters spelt out.
std::string ShownName(std::string_view name);

}  // namespace kartix
