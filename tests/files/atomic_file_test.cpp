#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "output/image_writers.h"
#include "scratch_folder.h"

namespace kartix {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    raster_ = Raster(8, 8, 0x00FFFF00);
  }
  std::string WritePicture(const fs::path& path) { return WritePng(path, ViewOf(raster_, 8, 8)); }
  int Leftovers() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename().string().starts_with(".kartix-");
    return n;
  }
  Raster raster_;
};

TEST_F(AtomicFileTest, TheLongestNamesWorkAndACheckTellsWhatAWriteWould) {
  const fs::path longest = dir_ / (std::string(251, 'm') + ".png");  // 255 bytes
  EXPECT_EQ(AtomicFile::Check(longest), "");
  EXPECT_FALSE(fs::exists(longest));  // a check writes nothing
  EXPECT_EQ(WritePicture(longest), "");
  EXPECT_TRUE(fs::exists(longest));
  const fs::path too_long = dir_ / (std::string(252, 'm') + ".png");
  EXPECT_EQ(AtomicFile::Check(too_long), "ファイル名が長すぎます");
  EXPECT_NE(WritePicture(too_long).find("ファイル名が長すぎます"), std::string::npos);
  EXPECT_EQ(AtomicFile::Check(dir_ / "missing" / "map.png"), "保存先のフォルダがありません");
  EXPECT_EQ(Leftovers(), 0);
}

// A file, or a link to one, is replaced (the link stays); a link to nothing
// makes its target; what is no regular file is refused and stays as it was.
TEST_F(AtomicFileTest, EachKindOfTarget) {
  std::ofstream(dir_ / "file.png") << "old";
  fs::create_symlink("file.png", dir_ / "to_file.png");
  fs::create_symlink("made.png", dir_ / "to_nothing.png");
  fs::create_symlink("loop_b.png", dir_ / "loop_a.png");
  fs::create_symlink("loop_a.png", dir_ / "loop_b.png");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.png").c_str(), 0644), 0);
  const bool device = ::mknod((dir_ / "null.png").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  const struct {
    const char* name;
    const char* written;  // the file that gets the picture, or nullptr: refused
    const char* refusal;
  } cases[] = {
      {"file.png", "file.png", nullptr},
      {"to_file.png", "file.png", nullptr},
      {"to_nothing.png", "made.png", nullptr},
      {"loop_a.png", nullptr, "リンクが循環しています"},
      {"fifo.png", nullptr, "ふつうのファイルではありません"},
      {"null.png", nullptr, "ふつうのファイルではありません"},  // a character device
  };
  for (const auto& c : cases) {
    if (std::string(c.name) == "null.png" && !device) continue;  // no right to make devices here
    const fs::file_type kind = fs::symlink_status(dir_ / c.name).type();
    const std::string error = WritePicture(dir_ / c.name);
    EXPECT_EQ(fs::symlink_status(dir_ / c.name).type(), kind) << c.name;
    if (c.written) {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(Bytes(dir_ / c.written).substr(1, 3), "PNG") << c.name;
      std::ofstream(dir_ / c.written) << "old";
    } else {
      EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
    }
  }
  EXPECT_EQ(Leftovers(), 0);
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsOwnerAndGroupAndNoSetIdBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives files to other users";
  const fs::path theirs = dir_ / "theirs.png";
  std::ofstream(theirs) << "old";
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 06750), 0);
  EXPECT_EQ(WritePicture(theirs), "");
  struct stat st {};
  ::stat(theirs.c_str(), &st);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
}

// A link in a folder everyone may write is followed only as the kernel's
// protected_symlinks would: another user's link in /tmp never makes root
// replace a file of root's.
TEST_F(AtomicFileTest, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  const fs::path roots = dir_ / "roots.png";
  const struct {
    mode_t folder_mode;
    uid_t folder_owner, link_owner;
    bool followed;
  } cases[] = {
      {01777, 0, 65534, false},     // as in /tmp: another user's link
      {01777, 0, 0, true},          // the caller's own
      {01777, 65534, 65534, true},  // the folder owner's
      {00777, 0, 65534, true},      // not sticky
      {01775, 0, 65534, true},      // sticky, but not everyone may write
  };
  int i = 0;
  for (const auto& c : cases) {
    std::ofstream(roots) << "root's";
    const fs::path folder = dir_ / ("shared" + std::to_string(i++));
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    fs::create_symlink(roots, folder / "map.png");
    ASSERT_EQ(::lchown((folder / "map.png").c_str(), c.link_owner, c.link_owner), 0);
    const std::string error = WritePicture(folder / "map.png");
    EXPECT_TRUE(fs::is_symlink(folder / "map.png"));
    if (c.followed) {
      EXPECT_EQ(error, "") << i;
      EXPECT_NE(Bytes(roots), "root's") << i;
    } else {
      EXPECT_NE(error.find("ほかのユーザーが共有フォルダに置いたリンクです"), std::string::npos) << error;
      EXPECT_EQ(Bytes(roots), "root's");
    }
  }
}

TEST_F(AtomicFileTest, AFileThatMayNotBeWrittenIsRefusedAndAReplacedOneKeepsItsMode) {
  const fs::path locked = dir_ / "locked.png";
  std::ofstream(locked) << "old";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string error = WritePicture(locked);
  EXPECT_NE(error.find("書き込みが禁止されたファイルです"), std::string::npos) << error;
  EXPECT_EQ(Bytes(locked), "old");
  const fs::path shared = dir_ / "shared.png";
  std::ofstream(shared) << "old";
  ::chmod(shared.c_str(), 0640);
  EXPECT_EQ(WritePicture(shared), "");
  struct stat st {};
  ::stat(shared.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_NE(Bytes(shared), "old");
}

TEST_F(AtomicFileTest, ALinkIsFollowedToItsFile) {
  fs::create_directories(dir_ / "real");
  std::ofstream(dir_ / "real" / "map.png") << "old";
  fs::create_symlink("real/map.png", dir_ / "link.png");
  fs::create_symlink("link.png", dir_ / "link_to_link.png");
  EXPECT_EQ(WritePicture(dir_ / "link_to_link.png"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png") && fs::is_symlink(dir_ / "link_to_link.png"));
  EXPECT_NE(Bytes(dir_ / "real" / "map.png"), "old");
}

TEST_F(AtomicFileTest, AnInterruptOrAnEndingSignalLeavesNoTemporaryFile) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXFSZ}) {
    struct sigaction now {};
    ::sigaction(signal_number, nullptr, &now);
    if (now.sa_handler == SIG_IGN) continue;  // ignored when the tests started (nohup): it stays so
    const pid_t child = ::fork();
    if (child == 0) {
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      AtomicFile file(dir_ / "big.png");
      std::string error;
      if (!file.Open(error)) ::_exit(3);
      if (signal_number == SIGXFSZ) {
        // The file outgrows the size limit (ulimit -f): the kernel's own signal.
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string picture(8192, 'p');
        std::fwrite(picture.data(), 1, picture.size(), file.Stream());
        std::fflush(file.Stream());
      } else {
        std::fputs("half a picture", file.Stream());
        std::fflush(file.Stream());
        std::raise(signal_number);  // as the user ends the program while it writes
      }
      ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Leftovers(), 0);
    EXPECT_FALSE(fs::exists(dir_ / "big.png"));
  }
}

TEST_F(AtomicFileTest, AFolderThatMayNotBeWrittenIsNamedSo) {
  std::ofstream(dir_ / "map.png") << "old";  // writable itself
  // As a user without the right to write in the folder: root drops to nobody.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      ::chmod((dir_ / "map.png").c_str(), 0666);
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    } else {
      ::chmod(dir_.c_str(), 0555);
    }
    const std::string error = WritePicture(dir_ / "map.png");
    ::_exit(error.find("保存先のフォルダに書き込めません") != std::string::npos ? 0 : 5);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Bytes(dir_ / "map.png"), "old");
}

}  // namespace
}  // namespace kartix
