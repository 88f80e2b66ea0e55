// The data map's part of a map document: its settings and the table's
// values, each prefecture by name, a value null where the table has none.
#pragma once

#include "document/json_reader.h"
#include "render/data_map_overlay.h"

namespace kartix {

Json DataMapJson(const DataMapOverlay& map);
void ReadDataMap(Reader& r, const Json& j, const JsonPath& path, DataMapOverlay& map);

}  // namespace kartix
