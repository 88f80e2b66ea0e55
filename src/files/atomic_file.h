// A file written whole or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only once everything is written. A
// link is followed to its file, as the kernel would follow it (never a link
// that another user put in a shared folder such as /tmp); a link to no file
// stays and its target is made. An existing file keeps its permissions
// (without set-user-ID and set-group-ID) and, where the caller may set them,
// its owner and group; one that may not be written, or that is no regular
// file, is refused. An interrupted or ended program (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGXFSZ) leaves no temporary file behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kartix {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();  // removes the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; on failure sets error to the cause.
  bool Open(std::string& error);
  std::FILE* Stream() { return stream_; }
  // Flushes, closes and renames into place; on failure the target is untouched.
  bool Commit(std::string& error);

  // Whether a file could be written there now, before the work of making
  // its bytes: "" or the cause Open would give. Nothing is left behind.
  static std::string Check(const std::filesystem::path& target);

  // The bytes written whole as the target: "" or the cause.
  static std::string WriteWhole(const std::filesystem::path& target, std::string_view bytes);

 private:
  std::filesystem::path target_, temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
  int slot_ = -1;  // among the files an interrupt removes
};

}  // namespace kartix
