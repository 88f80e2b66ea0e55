// How a failed write is told to the user: the file, and the cause in the
// program's words.
#pragma once

#include <filesystem>
#include <string>

namespace kartix {

// The common causes in Japanese (no permission, read-only, no space, no such
// folder, name too long, a folder of that name, a link loop); the system's
// own text for the rare rest.
std::string FailureCause(int errno_value);

// The message for a picture file that could not be written.
inline std::string WriteFailure(const std::filesystem::path& path, const std::string& cause) {
  return "ファイル " + path.string() + " に保存できません（" + cause + "）";
}

}  // namespace kartix
