#include "engine/map_loader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

#include "engine/prefecture_lists.h"

namespace kartix {

namespace {

// The most a map data file can hold: the largest shipped file is under
// 1.2 MB. A larger file, or a stream that never ends, is not map data.
constexpr std::uintmax_t kLargestMapFile = 256u << 20;

std::int32_t ReadInt32(const unsigned char* p) {
  const std::uint32_t u = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                          std::uint32_t{p[3]} << 24;
  return static_cast<std::int32_t>(u);
}

// Only a regular file is read, and no more of it than a map file can hold:
// a pipe would wait forever and a device could be read without end.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    error = "ファイルがありません";
    return false;
  }
  if (fs::is_directory(status)) {
    error = "ファイルではなくフォルダです";
    return false;
  }
  if (!fs::is_regular_file(status)) {
    error = "ふつうのファイルではありません";
    return false;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kLargestMapFile) {
    error = ec ? ec.message() : "地図データにしては大きすぎます";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string ParsePolygonRecords(std::span<const unsigned char> bytes, PolygonTable& table) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::string record = "記録 " + std::to_string(table.Count() + 1);
    if (bytes.size() - pos < 4) return record + " の点数が途中で切れています";
    const std::int32_t n = ReadInt32(bytes.data() + pos);
    pos += 4;
    const std::size_t remaining = bytes.size() - pos;
    if (n <= 0) return record + " の点数 " + std::to_string(n) + " が正しくありません";
    // A record the file does not hold whole is left out: its missing points
    // would run a line to (0, 0).
    if (static_cast<std::size_t>(n) * 8 > remaining)
      return record + " は途中で切れています（" + std::to_string(n) + " 点のうち " + std::to_string(remaining / 8) +
             " 点しかありません）";
    std::span<MapPoint> points = table.Append(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i, pos += 8)
      points[i] = {ReadInt32(bytes.data() + pos), ReadInt32(bytes.data() + pos + 4)};
  }
  return {};
}

std::vector<int> ParsePrefectureIndexLines(std::string_view raw) {
  constexpr std::size_t kMaxRead = 99;
  // A text file: CR LF ends a line like LF alone.
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text.push_back(raw[i]);
  const std::string_view t(text);
  std::vector<int> values;
  std::size_t pos = 0;
  while (pos < t.size()) {
    // One read: up to and including the next line feed, at most 99 bytes.
    std::size_t end = pos;
    while (end < t.size() && end - pos < kMaxRead) {
      if (t[end++] == '\n') break;
    }
    const std::string_view piece = t.substr(pos, end - pos);
    pos = end;
    std::size_t i = 0;
    while (i < piece.size() && (piece[i] == ' ' || (piece[i] >= '\t' && piece[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    long long v = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
      v = std::min<long long>(v * 10 + (piece[i] - '0'), 1LL << 32);
    v = negative ? -v : v;
    values.push_back(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
  }
  return values;
}

std::vector<int> FitPrefectureList(std::span<const int> list, int count, int missing) {
  std::vector<int> out(static_cast<std::size_t>(count), missing);
  for (std::size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i];
  return out;
}

std::vector<std::string> LoadReport::Problems() const {
  std::vector<std::string> all = unreadable;
  all.insert(all.end(), damaged.begin(), damaged.end());
  return all;
}

LoadReport LoadMapStore(const std::filesystem::path& folder, MapStore& store) {
  LoadReport report;
  store = MapStore{};
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    report.unreadable.push_back("地図データのフォルダ " + folder.string() + " がありません");
    return report;
  }
  auto name_of = [&](std::string_view file) { return (folder / file).string(); };
  auto read_table = [&](std::string_view file, PolygonTable& table) {
    std::string bytes, error;
    if (!ReadWholeFile(folder / file, bytes, error)) {
      report.unreadable.push_back("地図データ " + name_of(file) + " を読めません（" + error + "）");
      return;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    error = ParsePolygonRecords({data, bytes.size()}, table);
    if (!error.empty())
      report.damaged.push_back("地図データ " + name_of(file) + " が壊れています：" + error +
                               "。それより前の記録だけを描きます");
  };

  read_table(kIslandsFile, store.islands);
  read_table(kPrefecturesFile, store.prefectures);
  read_table(kSmallIslandsFile, store.small_islands);
  read_table(kNorthernFile, store.northern);
  read_table(kBordersFile, store.borders);
  read_table(kLakesFile, store.lakes);
  read_table(kOthersFile, store.others);

  // Tables longer than the built-in lists are drawn all the same; their
  // later entries belong to no prefecture.
  store.island_prefectures = FitPrefectureList(BuiltInIslandPrefectures(), store.islands.Count(), kNoPrefecture);
  store.prefecture_area_prefectures =
      FitPrefectureList(BuiltInPrefectureAreaPrefectures(), store.prefectures.Count(), kNoPrefecture);
  store.small_island_prefectures =
      FitPrefectureList(BuiltInSmallIslandPrefectures(), store.small_islands.Count(), kNoPrefecture);

  std::string text, error;
  std::vector<int> lines;
  if (ReadWholeFile(folder / kOthersListFile, text, error)) {
    lines = ParsePrefectureIndexLines(text);
  } else {
    report.unreadable.push_back("地図データ " + name_of(kOthersListFile) + " を読めません（" + error + "）");
  }
  // Others-table polygons without a line of their own belong to prefecture 0.
  store.other_prefectures = FitPrefectureList(lines, store.others.Count(), 0);
  return report;
}

}  // namespace kartix
