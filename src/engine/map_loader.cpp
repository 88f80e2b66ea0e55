#include "engine/map_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/prefecture_lists.h"

namespace kartix {

namespace {

// The most a map data file can hold: the largest shipped file is under
// 1.2 MB. A larger file, or a stream that never ends, is not map data.
constexpr std::uintmax_t kLargestMapFile = 256u << 20;

std::int32_t ReadInt32(const unsigned char* p) {
  const std::uint32_t u =
      std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
  return static_cast<std::int32_t>(u);
}

}  // namespace

// Only a regular file is read, and no more of it than a map file can hold:
// a pipe would wait forever and a device could be read without end. The
// file is opened without waiting and checked once open, so that nothing
// swapped in after a check is read.
bool ReadMapFile(const std::filesystem::path& path, FileBytes& bytes, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno == ENOENT ? "ファイルがありません" : std::strerror(errno);
    return false;
  }
  struct stat st;
  error.clear();
  if (fstat(fd, &st) != 0)
    error = std::strerror(errno);
  else if (S_ISDIR(st.st_mode))
    error = "ファイルではなくフォルダです";
  else if (!S_ISREG(st.st_mode))
    error = "ふつうのファイルではありません";
  else if (static_cast<std::uintmax_t>(st.st_size) > kLargestMapFile)
    error = "地図データにしては大きすぎます";
  std::size_t got = 0;
  if (error.empty()) {
    // Cleared first: growing keeps nothing worth copying.
    bytes.clear();
    bytes.resize(static_cast<std::size_t>(st.st_size));
    while (got < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = std::strerror(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);  // a file that shrank while read is what it now holds
  }
  close(fd);
  return error.empty();
}

std::string ParsePolygonRecords(std::span<const unsigned char> bytes, PolygonTable& table) {
  // The records' sizes first, so that the table grows once: a map file's
  // million points copied at every doubling took longer than reading it.
  std::size_t polygons = 0, points = 0;
  for (std::size_t at = 0; bytes.size() - at >= 4;) {
    const std::int32_t n = ReadInt32(bytes.data() + at);
    if (n <= 0 || static_cast<std::size_t>(n) > (bytes.size() - at - 4) / 8) break;
    ++polygons;
    points += static_cast<std::size_t>(n);
    at += 4 + static_cast<std::size_t>(n) * 8;
  }
  table.Reserve(polygons, points);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Named only when it is at fault: a file holds thousands of records.
    const auto record = [&] { return "記録 " + std::to_string(table.Count() + 1); };
    if (bytes.size() - pos < 4) return record() + " の点数が途中で切れています";
    const std::int32_t n = ReadInt32(bytes.data() + pos);
    pos += 4;
    const std::size_t remaining = bytes.size() - pos;
    if (n <= 0) return record() + " の点数 " + std::to_string(n) + " が正しくありません";
    // A record the file does not hold whole is left out: its missing points
    // would run a line to (0, 0).
    if (static_cast<std::size_t>(n) * 8 > remaining)
      return record() + " は途中で切れています（" + std::to_string(n) + " 点のうち " + std::to_string(remaining / 8) +
             " 点しかありません）";
    const std::span<MapPoint> points = table.Append(static_cast<std::size_t>(n));
    const unsigned char* at = bytes.data() + pos;
    // The file's point pairs are the table's own layout on a little-endian
    // machine: one copy of the whole record.
    if constexpr (std::endian::native == std::endian::little && sizeof(MapPoint) == 8) {
      std::memcpy(points.data(), at, points.size_bytes());
    } else {
      for (std::size_t i = 0; i < points.size(); ++i) points[i] = {ReadInt32(at + 8 * i), ReadInt32(at + 8 * i + 4)};
    }
    pos += points.size_bytes();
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
  store.folder = folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    report.unreadable.push_back("地図データのフォルダ " + folder.string() + " がありません");
    return report;
  }
  auto name_of = [&](std::string_view file) { return (folder / file).string(); };
  FileBytes bytes;  // one buffer for every file
  auto read_table = [&](std::string_view file, PolygonTable& table) {
    std::string error;
    if (!ReadMapFile(folder / file, bytes, error)) {
      report.unreadable.push_back("地図データ " + name_of(file) + " を読めません（" + error + "）");
      return;
    }
    error = ParsePolygonRecords(bytes, table);
    if (!error.empty()) report.damaged.push_back("地図データ " + name_of(file) + " が壊れています：" + error);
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

  std::string error;
  std::vector<int> lines;
  if (ReadMapFile(folder / kOthersListFile, bytes, error)) {
    lines = ParsePrefectureIndexLines({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  } else {
    report.unreadable.push_back("地図データ " + name_of(kOthersListFile) + " を読めません（" + error + "）");
  }
  // Others-table polygons without a line of their own belong to prefecture 0.
  store.other_prefectures = FitPrefectureList(lines, store.others.Count(), 0);
  return report;
}

}  // namespace kartix
