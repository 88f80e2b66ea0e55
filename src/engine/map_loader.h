// Reads the eight map data files into the MapStore.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map_store.h"

namespace kartix {

// The data file names, in the order they are read.
inline constexpr std::string_view kIslandsFile = "islands.bin";
inline constexpr std::string_view kPrefecturesFile = "prefec.bin";
inline constexpr std::string_view kSmallIslandsFile = "sislands.bin";
inline constexpr std::string_view kNorthernFile = "hoppou.bin";
inline constexpr std::string_view kBordersFile = "border.bin";
inline constexpr std::string_view kLakesFile = "lake.bin";
inline constexpr std::string_view kOthersFile = "others.bin";
inline constexpr std::string_view kOthersListFile = "others.txt";

// Problems met while loading, one message per file, each naming the file.
// The store holds whatever could be read; the caller decides whether to go on.
struct LoadReport {
  std::vector<std::string> unreadable;  // a file or the folder could not be read at all
  std::vector<std::string> damaged;     // a file ends in a broken record: the records before it are kept
  bool Ok() const { return unreadable.empty() && damaged.empty(); }
  std::vector<std::string> Problems() const;
};

// A map data file read whole into `bytes`, which keeps its memory from one
// file to the next; false and why not in `error`.
using FileBytes = std::vector<unsigned char, BulkAllocator<unsigned char>>;
bool ReadMapFile(const std::filesystem::path& path, FileBytes& bytes, std::string& error);

LoadReport LoadMapStore(const std::filesystem::path& folder, MapStore& store);

// Polygon records back to back: a signed 32-bit little-endian point count n,
// then n pairs of signed 32-bit x, y. A record the bytes do not hold whole
// (the file cut short, a count of 0 or below) ends reading: the records
// before it are kept and the result names it (without the file name);
// otherwise the result is empty.
std::string ParsePolygonRecords(std::span<const unsigned char> bytes, PolygonTable& table);

// One decimal value per line of others.txt: white space, an optional sign and
// digits; a line without digits gives 0; a line of more than 99 bytes counts
// as several lines of at most 99 bytes.
std::vector<int> ParsePrefectureIndexLines(std::string_view text);

// Prefecture indices for a table of `count` polygons: the list's values, then
// `missing` for polygons the list does not cover.
std::vector<int> FitPrefectureList(std::span<const int> list, int count, int missing);

}  // namespace kartix
