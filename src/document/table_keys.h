// What a data map's table keys are read against: the prefectures, and the
// municipalities when the municipal map can be read, in the document's ward
// mode (市でまとめる lets a key name a designated city).
#pragma once

#include <optional>

#include "datamap/value_table.h"
#include "document/map_document.h"

namespace kartix {

class TableKeys {
 public:
  // Reads the municipal map if it was not tried before.
  explicit TableKeys(MapDocument& document);

  ValueTableOptions Options(ColumnChoice key, ColumnChoice value) const;
  // The names the table's municipal keys were read with, if any.
  const MunicipalNames* Names() const { return map_ ? &map_->names : nullptr; }

 private:
  const MunicipalMap* map_;
  std::optional<MunicipalResolver> resolver_;
  WardMode wards_;
};

}  // namespace kartix
