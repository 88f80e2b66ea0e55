// kartix-render's data-map options: --choropleth FILE and the settings that
// go with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "datamap/columns.h"
#include "render/data_map_overlay.h"

namespace kartix {

struct DataMapOptions {
  std::optional<std::filesystem::path> table;  // --choropleth
  ColumnChoice key = kDefaultKeyColumn;
  ColumnChoice value = kDefaultValueColumn;
};

// Whether `option` is one of the data map's options with a value; when it
// is, its value `v` goes into `options` or `map`, else `why` says what a
// value must be.
bool ParseDataMapOption(const std::string& option, const std::string& v, DataMapOptions& options, DataMapOverlay& map,
                        std::string& why);

}  // namespace kartix
