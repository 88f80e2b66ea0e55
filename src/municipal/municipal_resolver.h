// Finds the municipality a table's key names: by code (13101, 131016, or
// 1101 as a spreadsheet saves 01101), or by name with or without its
// prefecture and its 郡 or city ("府中市", "東京都府中市", "横浜市鶴見区",
// "神奈川県横浜市鶴見区", "虻田郡洞爺湖町").
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "municipal/municipal_names.h"

namespace kartix {

// The map shows the wards of a designated city one by one, or merged into
// their city.
enum class WardMode { kSeparate, kMerged };

// An area of the municipal map: an entry, or a designated city as a whole.
struct MunicipalArea {
  bool city = false;
  int index = 0;  // into MunicipalNames::cities when `city`, else ::entries
  auto operator<=>(const MunicipalArea&) const = default;
};

struct MunicipalMatch {
  enum class Kind {
    kFound,            // areas: the one area
    kAmbiguous,        // areas: every area the key may mean
    kNone,             // nothing has that name or code
    kOtherWardMode,    // areas: what the key names, a ward where wards are merged or a city where they are not
    kWrongCheckDigit,  // a six-digit code whose last digit does not check
  };
  Kind kind = Kind::kNone;
  std::vector<MunicipalArea> areas;
};

// "東京都府中市", "神奈川県横浜市" for a city.
std::string AreaName(const MunicipalNames& names, MunicipalArea area);

class MunicipalResolver {
 public:
  // Keeps a reference to `names`, which must outlive the resolver.
  explicit MunicipalResolver(const MunicipalNames& names);

  // The key as the table has it: full-width digits and blanks are allowed.
  MunicipalMatch Resolve(std::string_view key, WardMode mode) const;

  // "東京都府中市", "神奈川県横浜市" for a city.
  std::string AreaName(MunicipalArea area) const;

  const MunicipalNames& names() const { return names_; }

 private:
  void Add(const std::string& spelling, MunicipalArea area);
  MunicipalMatch Choose(const std::vector<MunicipalArea>& named, WardMode mode) const;

  const MunicipalNames& names_;
  std::unordered_map<std::string, std::vector<MunicipalArea>> spellings_;
  std::unordered_map<int, MunicipalArea> codes_;
};

}  // namespace kartix
