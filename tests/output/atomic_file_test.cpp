/*
 * Tests the writer that saves into a temporary file beside the target, through PNG writes of a
 * small fixture raster. The cases cover the longest names, read-only targets, kept file modes,
 * links, signals and unwritable folders. After each case Leftovers counts the temporary files
 * whose names start with ".kartix-", and the test expects none.
 */
#include "output/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
  // Each matching name adds the bool's 1 to the count.
  int Leftovers() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename().string().starts_with(".kartix-");
    return n;
  }
  Raster raster_;
};

// 251 letters and ".png" make a 255-byte name. The write still succeeds and leaves no temporary
// file beside it.
TEST_F(AtomicFileTest, TheLongestNamesWork) {
  const fs::path longest = dir_ / (std::string(251, 'm') + ".png");  // 255 bytes
  EXPECT_EQ(WritePicture(longest), "");
  EXPECT_TRUE(fs::exists(longest));
  EXPECT_EQ(Leftovers(), 0);
}

// A read-only target is refused with its message, and its bytes stay untouched. A writable target
// is replaced, and its permission bits, masked by 07777 to drop the type bits, are still 0640.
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

// Writing through the link replaces the file it points to and leaves the link itself in place.
TEST_F(AtomicFileTest, ALinkIsFollowedToItsFile) {
  fs::create_directories(dir_ / "real");
  std::ofstream(dir_ / "real" / "map.png") << "old";
  fs::create_symlink("real/map.png", dir_ / "link.png");
  EXPECT_EQ(WritePicture(dir_ / "link.png"), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_NE(Bytes(dir_ / "real" / "map.png"), "old");
}

// Each signal runs in a forked child, which dies with the file half written. The parent expects
// death by that same signal, with neither a temporary file nor the target left. An _exit code
// would mean the open failed or the signal did not end the process.
TEST_F(AtomicFileTest, AnInterruptLeavesNoTemporaryFile) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    const pid_t child = ::fork();
    if (child == 0) {
      AtomicFile file(dir_ / "big.png");
      std::string error;
      if (!file.Open(error)) ::_exit(3);
      std::fputs("half a picture", file.Stream());
      std::fflush(file.Stream());
      std::raise(signal_number);  // as the user ends the program while it writes
      ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Leftovers(), 0);
    EXPECT_FALSE(fs::exists(dir_ / "big.png"));
  }
}

// The folder must refuse the write for the child. As root, the file is opened to everyone and the
// child drops to uid and gid 65534, with setgid first because it is no longer permitted once the
// uid is dropped. Otherwise the folder is made read-only. The child exits 0 only if the error
// names the folder, and the old file must keep its bytes.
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
