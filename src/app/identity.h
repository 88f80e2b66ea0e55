// The program's identity lines, shown in the start dialog, the main window,
// the version box and the usage text. Kartix carries no approval number: its
// map data are credited to their sources instead.
#pragma once

namespace identity {

inline constexpr const char* kTitle = "白地図 Kartix Ver 6.0";
inline constexpr const char* kVersion = "Ver 6.0";
inline constexpr const char* kReleased = "2026年12月";
inline constexpr const char* kCreditLine1 = "出典：国土数値情報（国土交通省）";
inline constexpr const char* kCreditLine2 = "・GSHHG（Wessel and Smith）を加工";
inline constexpr const char* kAuthor = "Kartix 開発者";
inline constexpr const char* kLicence = "GPL-3.0-or-later のフリーソフトウェア";

}  // namespace identity
