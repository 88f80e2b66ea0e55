/*
 * Gathers from a map document what a value table's keys are read against, with a municipal
 * resolver only when the municipal map exists.
 */
#include "document/table_keys.h"

#include "document/draw_document.h"

namespace kartix {

TableKeys::TableKeys(MapDocument& d)
    : map_(MunicipalMapOf(d)), wards_(d.overlays.municipal.merge_wards ? WardMode::kMerged : WardMode::kSeparate) {
  if (map_) resolver_.emplace(map_->names);
}

ValueTableOptions TableKeys::Options(ColumnChoice key, ColumnChoice value) const {
  // With no municipal map there is no resolver, so municipal is nullptr.
  return {.key = key, .value = value, .wards = wards_, .municipal = resolver_ ? &*resolver_ : nullptr};
}

}  // namespace kartix
