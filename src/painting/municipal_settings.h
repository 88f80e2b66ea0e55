// The municipal window's rules: the list of one prefecture's municipalities
// (or cities, where wards are merged) with their boxes, the search, the
// boundary layer's settings, and choosing a municipality on the map. Every
// change takes effect at once and redraws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "municipal/municipal_resolver.h"
#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

struct MunicipalRow {
  MunicipalArea area;  // an entry, or a designated city where wards are merged
  std::string name;    // as the list shows it: "府中市", "横浜市鶴見区"; with the prefecture for all
  bool chosen = false;
};

// The municipal map, read when first needed. When it cannot be read the
// window's status says why, and the user is told once.
const MunicipalMap* MunicipalMapFor(Session& session, const Ports& ports);

// The window opened: its list shows the prefecture at the map's centre,
// unless the user has chosen one or the centre is at sea.
void ListPrefectureAtCentre(Session& session, const MunicipalMap& map);
// The prefecture chooser (kAllPrefectures for every one).
void ChooseMunicipalPrefecture(Session& session, int prefecture);

// The rows of the prefecture (or of all) whose names hold `search` (any part
// of the name, with or without the prefecture).
std::vector<MunicipalRow> MunicipalRows(const MunicipalMap& map, const MunicipalOverlay& overlay, int prefecture,
                                        std::string_view search);

// A row's box: the area (a city's every ward) chosen or not; redraws.
void SetMunicipalityChosen(Session& session, MunicipalArea area, bool chosen);

// 市区町村選択: a press on the map chooses the municipality under it, or
// takes it out of the choice (the whole city where wards are merged).
void PickMunicipalityAt(Session& session, const Ports& ports, PixelPoint p);
// 地図で選ぶ turned on or off. It ends with the window that offers it and
// with the document it was picking for: a press on the map belongs to the
// other tools again.
void SetMunicipalPicking(Session& session, bool on);

// すべて外す: nothing chosen; redraws.
void ClearMunicipalities(Session& session);

// The layer's settings, each redrawing.
void SetMunicipalBorders(Session& session, bool shown);
void SetMunicipalDotted(Session& session, bool dotted);
void SetWardBorders(Session& session, WardBorders wards);
void SetMergeWards(Session& session, bool merged);
void SetMunicipalAreaOnly(Session& session, bool alone);
// 線の色…: the dialog opens on the colour in force; a cancelled one keeps it.
void ChooseMunicipalBorderColour(Session& session, UserDialogs& dialogs);

}  // namespace kartix
