// The program's identity lines, shown in the start dialog, the main window,
// the version box and the usage text. The version is the project's, from
// the build. Kartix carries no approval number: its map data are credited to
// their sources instead (render/data_credit.h).
#pragma once

namespace identity {

inline constexpr const char* kApplicationTitle = "Kartix " KARTIX_VERSION;
inline constexpr const char* kMainWindowTitle = "  白地図 Kartix Ver " KARTIX_VERSION;
inline constexpr const char* kStartTitle = "白地図 Kartix Ver" KARTIX_VERSION;
inline constexpr const char* kShortTitle = "Kartix Ver " KARTIX_VERSION;
inline constexpr const char* kVersion = "Ver " KARTIX_VERSION;
inline constexpr const char* kReleased = "2026年12月";
inline constexpr const char* kAuthor = "Kartix 開発者";
inline constexpr const char* kLicence = "GPL-3.0-or-later のフリーソフトウェア";

}  // namespace identity
