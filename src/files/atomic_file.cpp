#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "files/write_failure.h"

namespace kartix {

namespace {

// The temporary files being written, so that an interrupt or an ending
// signal removes them before the program ends: nothing is left behind. The
// handler only calls unlink, which a signal handler may.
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
    // SIGXFSZ: the file grew past the size limit (ulimit -f) while written.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ}) {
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

// Whether the kernel would follow this link for this caller with
// fs.protected_symlinks on (which not every system turns on): in a sticky
// folder that everyone may write, such as /tmp, only the caller's own links
// and those of the folder's owner. A link another user planted there must
// not make root replace a file of root's.
bool MayFollow(const struct stat& link, const struct stat& folder) {
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The kernel's own limit of links followed in one name.
constexpr int kMostLinks = 40;

// The file a write to `path` lands in: links followed one by one, each as
// the kernel would. "" with the path and whether it exists (with its
// status), or the cause of the refusal.
std::string FollowLinks(std::filesystem::path& path, struct stat& st, bool& exists) {
  for (int links = 0;; ++links) {
    if (::lstat(path.c_str(), &st) != 0) {
      exists = false;
      // No such file: a new one, or a folder that is missing (told when
      // the temporary file cannot be made there).
      return errno == ENOENT ? "" : FailureCause(errno);
    }
    exists = true;
    if (!S_ISLNK(st.st_mode)) return {};
    if (links == kMostLinks) return FailureCause(ELOOP);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    struct stat folder_status {};
    if (::stat(folder.c_str(), &folder_status) != 0) return FailureCause(errno);
    if (!MayFollow(st, folder_status)) return "ほかのユーザーが共有フォルダに置いたリンクです";
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) return FailureCause(ec.value());
    path = to.is_absolute() ? to : folder / to;
  }
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  Forget(slot_);
}

bool AtomicFile::Open(std::string& error) {
  struct stat existing {};
  bool exists = false;
  error = FollowLinks(target_, existing, exists);
  if (!error.empty()) return false;
  mode_t mode = 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) {
      error = "同じ名前のフォルダがあります";
      return false;
    }
    // A FIFO or a device is never replaced by a regular file.
    if (!S_ISREG(existing.st_mode)) {
      error = "ふつうのファイルではありません";
      return false;
    }
    // An existing file keeps its permissions; one that may not be written
    // is not replaced.
    if (::access(target_.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0) {
      error = "書き込みが禁止されたファイルです";
      return false;
    }
    // Without set-user-ID and set-group-ID: a picture or a list is no program.
    mode = existing.st_mode & 0777;
  } else {
    // mkstemp makes the file private; a new picture gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::filesystem::path dir = target_.parent_path();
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
  // The owner and group of the file replaced, as far as the caller may give
  // them: root may; another user keeps at least the group when it is theirs.
  if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
  }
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
  // The new name lasts a power cut only once the folder is on the disk. A
  // failure here is not told: the file is in place, whole, the old one gone.
  std::filesystem::path dir = target_.parent_path();
  if (dir.empty()) dir = ".";
  if (const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

std::string AtomicFile::Check(const std::filesystem::path& target) {
  AtomicFile probe(target);
  std::string error;
  probe.Open(error);
  return error;
}

std::string AtomicFile::WriteWhole(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFile file(target);
  std::string error;
  if (!file.Open(error)) return error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size() || std::ferror(file.Stream()))
    return FailureCause(errno);
  if (!file.Commit(error)) return error;
  return {};
}

}  // namespace kartix
