// The municipal layer's part of a map document: its settings and the chosen
// municipalities by their five-digit codes.
#pragma once

#include "document/json_reader.h"
#include "render/municipal_overlay.h"

namespace kartix {

Json MunicipalJson(const MunicipalOverlay& m);
void ReadMunicipal(Reader& r, const Json& j, const JsonPath& path, MunicipalOverlay& m);

}  // namespace kartix
