/*
 * Maps a prefecture's index to its name, short name and JIS code, and back again, from two tables
 * kept in the same index order. Lookups by index give an empty name or 0 outside 0..46. Reverse
 * lookups scan all 47 entries and give nullopt when none matches.
 */
#include "engine/prefectures.h"

namespace kartix {

namespace {

constexpr std::string_view kNames[kPrefectureCount] = {
    "北海道", "青森県", "秋田県", "岩手県",   "山形県", "宮城県",   "福島県", "茨城県", "栃木県",   "群馬県",
    "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "長野県",   "山梨県", "富山県", "石川県",   "福井県",
    "岐阜県", "愛知県", "静岡県", "滋賀県",   "三重県", "京都府",   "大阪府", "奈良県", "和歌山県", "兵庫県",
    "岡山県", "広島県", "鳥取県", "島根県",   "山口県", "香川県",   "徳島県", "高知県", "愛媛県",   "福岡県",
    "大分県", "佐賀県", "長崎県", "熊本県",   "宮崎県", "鹿児島県", "沖縄県"};

// The code of each index, in the index order above.
constexpr int kCodes[kPrefectureCount] = {1,  2,  5,  3,  6,  4,  7,  8,  9,  10, 11, 12, 13, 14, 15, 20,
                                          19, 16, 17, 18, 21, 23, 22, 25, 24, 26, 27, 29, 30, 28, 33, 34,
                                          31, 32, 35, 37, 36, 39, 38, 40, 44, 41, 42, 43, 45, 46, 47};

// 県, 都 and 府 each take three bytes in UTF-8, so dropping the last three bytes removes exactly that
// one character.
constexpr std::size_t kUtf8KanjiBytes = 3;  // each name ends in one such character

}  // namespace

std::string_view PrefectureName(int index) {
  return index >= 0 && index < kPrefectureCount ? kNames[index] : std::string_view();
}

std::string PrefectureShortName(int index) {
  const std::string_view name = PrefectureName(index);
  // 北海道 ends in 道, which is part of the name and is kept. An index out of range gives an empty
  // name, which the size check returns as it is rather than cutting.
  if (index == kHokkaido || name.size() < kUtf8KanjiBytes) return std::string(name);
  return std::string(name.substr(0, name.size() - kUtf8KanjiBytes));
}

// Only the exact full name matches: a short name such as 東京 gives nullopt.
std::optional<int> PrefectureIndex(std::string_view name) {
  for (int i = 0; i < kPrefectureCount; ++i)
    if (kNames[i] == name) return i;
  return std::nullopt;
}

// 0 is no prefecture's code, so it marks an index outside the table.
int PrefectureCode(int index) { return index >= 0 && index < kPrefectureCount ? kCodes[index] : 0; }

// kCodes holds each of 1..47 once, so at most one index matches: code 20 gives index 15, 長野県.
std::optional<int> PrefectureWithCode(int code) {
  for (int i = 0; i < kPrefectureCount; ++i)
    if (kCodes[i] == code) return i;
  return std::nullopt;
}

}  // namespace kartix
