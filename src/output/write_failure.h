#pragma once

#include <filesystem>
#include <string>

namespace kartix {

// The message for a picture file that could not be written.
inline std::string WriteFailure(const std::filesystem::path& path, const std::string& cause) {
  return "ファイル " + path.string() + " に保存できません（" + cause + "）";
}

}  // namespace kartix
