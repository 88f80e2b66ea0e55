// A file written whole or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only once everything is written. A
// link is followed to its file; an existing file keeps its permissions, and
// one that may not be written is refused. An interrupted program leaves no
// temporary file behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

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

 private:
  std::filesystem::path target_, temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
  int slot_ = -1;  // among the files an interrupt removes
};

}  // namespace kartix
