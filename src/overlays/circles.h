// The distance-circle window's actions: picking centres on the map, the
// options of the rings, and deleting them. Option changes act on the last
// centre placed, unless 距離円追加 keeps the existing centres as they are.
#pragma once

#include "ports/ports.h"
#include "session/session.h"

namespace kartix {

// 距離円 and its menu item: 距離円表示 checked, then 中心指定.
void OpenCircles(Session& session);
// 中心指定: the next press places a centre. Unless adding, the present
// centres are let go.
void StartCentrePicking(Session& session);

// The press: a new centre with the window's options, then the rings drawn
// (over the present picture while adding). The 121st is refused, and so is a
// radius that is no whole number of at least 1 km.
void PlaceCircleCentre(Session& session, const Ports& ports, PixelPoint p);
// The move before a centre is placed: the pointer's position in the texts.
void TrackCircleCentre(Session& session, PixelPoint p);

// The options: each takes effect for the next centre, and on the last one
// placed unless adding.
void SetCircleInterval(Session& session, int item, UserDialogs& dialogs);
void SetCustomInterval(Session& session, const std::string& text);  // 指定半径 as typed
void SetCirclePenWidth(Session& session, int width);
void SetConcentric(Session& session, bool on);
void SetShowCentre(Session& session, bool on);
void SetShowDistance(Session& session, bool on);
void ChooseCircleColour(Session& session, UserDialogs& dialogs);

void SetCirclesShown(Session& session, bool on);  // 距離円表示
void SetAddMode(Session& session, bool on);       // 距離円追加
void DeleteCircles(Session& session);             // 円削除
void CloseCircles(Session& session);              // 閉じる

// A document opened: no centre being picked; its circles' options at hand
// when it has circles.
void ShowDocumentCircles(Session& session);

// The centre's texts for map point (x, y): "139°41′" and " 35°41′".
std::string CircleLongitudeText(std::int32_t x);
std::string CircleLatitudeText(std::int32_t y);

}  // namespace kartix
