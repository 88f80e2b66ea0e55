#include "output/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "output/write_failure.h"

namespace kartix {

namespace {

// The temporary files being written, so that an interrupt (SIGINT, SIGTERM)
// removes them before the program ends: nothing is left behind. The handler
// only calls unlink, which a signal handler may.
constexpr std::size_t kPendingSlots = 8;
constexpr std::size_t kPathBytes = 4096;
std::array<std::array<char, kPathBytes>, kPendingSlots> g_pending{};
std::array<std::atomic<bool>, kPendingSlots> g_in_use{};

extern "C" void RemovePendingAndEnd(int signal_number) {
  for (std::size_t i = 0; i < kPendingSlots; ++i)
    if (g_in_use[i].load()) ::unlink(g_pending[i].data());
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void InstallInterruptCleanup() {
  static const bool installed = [] {
    for (int s : {SIGINT, SIGTERM}) {
      struct sigaction action {};
      if (::sigaction(s, nullptr, &action) == 0 && action.sa_handler != SIG_DFL) continue;  // someone else's
      action = {};
      action.sa_handler = RemovePendingAndEnd;
      ::sigaction(s, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

int Remember(const std::string& path) {
  if (path.size() >= kPathBytes) return -1;
  for (std::size_t i = 0; i < kPendingSlots; ++i) {
    bool expected = false;
    if (!g_in_use[i].compare_exchange_strong(expected, true)) continue;
    std::memcpy(g_pending[i].data(), path.c_str(), path.size() + 1);
    return static_cast<int>(i);
  }
  return -1;
}

void Forget(int slot) {
  if (slot >= 0) g_in_use[slot].store(false);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  Forget(slot_);
}

bool AtomicFile::Open(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A symbolic link is followed: the file it names is the one replaced,
  // and the link stays.
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = resolved;
  }
  if (fs::is_directory(target_, ec)) {
    error = "同じ名前のフォルダがあります";
    return false;
  }
  // An existing file keeps its permissions; one that may not be written is
  // not replaced.
  mode_t mode = 0;
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists) {
    if (::access(target_.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0) {
      error = "書き込みが禁止されたファイルです";
      return false;
    }
    mode = existing.st_mode & 07777;
  } else {
    // mkstemp makes the file private; a new picture gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  fs::path dir = target_.parent_path();
  if (dir.empty()) dir = ".";
  // A short name, so that a target name near the longest allowed still works.
  std::string pattern = (dir / ".kartix-XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    const int cause = errno;
    error = cause == EACCES || cause == EPERM ? "保存先のフォルダに書き込めません" : FailureCause(cause);
    return false;
  }
  temp_ = pattern;
  InstallInterruptCleanup();
  slot_ = Remember(temp_);
  ::fchmod(fd, mode);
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
  Forget(slot_);
  slot_ = -1;
  return true;
}

}  // namespace kartix
