/*
 * Gives each paper size its portrait millimetres and converts sizes to and from their names
 * through one shared table.
 */
#include "document/page_settings.h"

#include <array>
#include <utility>

namespace kartix {

namespace {

constexpr std::array<std::pair<PaperSize, std::string_view>, 4> kNames{
    {{PaperSize::kA4, "A4"}, {PaperSize::kA3, "A3"}, {PaperSize::kB4, "B4"}, {PaperSize::kB5, "B5"}}};

}  // namespace

PaperMillimetres PaperOf(PaperSize paper) {
  switch (paper) {
    case PaperSize::kA3:
      return {297, 420};
    case PaperSize::kB4:
      return {257, 364};
    case PaperSize::kB5:
      return {182, 257};
    case PaperSize::kA4:
      break;
  }
  // A4, and any value not named in the switch, comes out as 210 x 297.
  return {210, 297};
}

std::string_view PaperName(PaperSize paper) {
  for (const auto& [p, name] : kNames)
    if (p == paper) return name;
  // A size missing from the table is named "A4", but PaperNamed gives nullopt for an unknown name.
  return "A4";
}

std::optional<PaperSize> PaperNamed(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

}  // namespace kartix
