#include "output/atomic_file.h"

#include "output/write_failure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kartix {

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

bool AtomicFile::Open(std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(target_, ec)) {
    error = "同じ名前のフォルダがあります";
    return false;
  }
  std::filesystem::path dir = target_.parent_path();
  if (dir.empty()) dir = ".";
  std::string pattern = (dir / ("." + target_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = FailureCause(errno);
    return false;
  }
  temp_ = pattern;
  // mkstemp makes the file private; a saved picture gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    error = FailureCause(errno);
    ::close(fd);
    return false;
  }
  return true;
}

bool AtomicFile::Commit(std::string& error) {
  if (!stream_) {
    error = "ファイルが開かれていません";
    return false;
  }
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
  int saved = errno;
  if (std::fclose(stream_) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  stream_ = nullptr;
  if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    error = FailureCause(saved);
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace kartix
