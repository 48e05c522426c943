// Reading and replacing files: only regular files of a sane size are read; an output is whole or
// not there, never written over what it must not touch, and never left half-written by a failing disk.
#include "model/FileIo.h"
#include "model/OutputFile.h"

#include "SjisLiteral.h"
#include "TestFiles.h"
#include "WriteFault.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t Limit = 1 << 20;

class FileIoTest : public FolderTest {
 protected:
  // What the folder holds: each name with its bytes, or the target of a link.
  std::map<std::string, std::string> folderContents() const {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path("").bytes()).parent_path()))
      contents[entry.path().filename().string()] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                                                   : entry.is_regular_file()
                                                       ? readFile(LocalPath(entry.path().string()))
                                                       : "(special)";
    return contents;
  }
};

}  // namespace

TEST_F(FileIoTest, ReadsOnlyRegularFilesWithinTheirKindsLimit) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  writeFile(path("small"), "abc");
  writeFile(path("large"), std::string(Limit + 1, 'x'));
  // A sparse file larger than any memory: refused before a byte of it is read.
  {
    const int fd = ::open(path("sparse").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{40} << 30), 0);
    ::close(fd);
  }
  const struct {
    const char* name;
    bool read;
  } cases[] = {{"small", true}, {"large", false}, {"sparse", false}, {"pipe", false}, {"missing", false}};
  for (const auto& c : cases) {
    std::string data;
    Utf8Text error;
    EXPECT_EQ(ReadWholeFile(path(c.name), data, error, Limit), c.read) << c.name;
    EXPECT_EQ(error.empty(), c.read) << c.name << ": " << error;
  }
  std::string data;
  Utf8Text error;
  EXPECT_FALSE(ReadWholeFile(LocalPath("/dev/zero"), data, error, Limit));
}

TEST_F(FileIoTest, WritesThroughLinksToTheirTargets) {
  writeFile(path("target.kvd"), "old");
  fs::create_symlink("target.kvd", path("link.kvd").bytes());
  fs::create_symlink("new.kvd", path("dangling.kvd").bytes());
  Utf8Text error;
  ASSERT_TRUE(ReplaceFileContents(path("link.kvd"), "new", error)) << error;
  ASSERT_TRUE(ReplaceFileContents(path("dangling.kvd"), "made", error)) << error;
  EXPECT_EQ(
      folderContents(),
      (std::map<std::string, std::string>{
          {"target.kvd", "new"}, {"link.kvd", "-> target.kvd"}, {"new.kvd", "made"}, {"dangling.kvd", "-> new.kvd"}}));
}

TEST_F(FileIoTest, RefusesWhatIsNotAWritableRegularFile) {
  writeFile(path("read-only.kvd"), "kept");
  ::chmod(path("read-only.kvd").c_str(), 0444);
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  fs::create_directory(path("folder").bytes());
  // A device node of its own, where the test may make one: one that matters is never put at risk.
  const bool device = ::mknod(path("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  const auto before = folderContents();
  for (const char* name : {"read-only.kvd", "pipe", "folder", "device"}) {
    if (std::string_view(name) == "device" && !device) continue;
    Utf8Text error;
    EXPECT_FALSE(ReplaceFileContents(path(name), "new", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  EXPECT_EQ(folderContents(), before);
  struct stat status {};
  EXPECT_TRUE(!device || (::lstat(path("device").c_str(), &status) == 0 && S_ISCHR(status.st_mode)));
}

TEST_F(FileIoTest, TheLongestNameTheFolderAllowsCanBeSaved) {
  const std::string name = std::string(251, 'n') + ".kvd";  // 255 bytes
  Utf8Text error;
  ASSERT_TRUE(ReplaceFileContents(path(name), "saved", error)) << error;
  EXPECT_EQ(folderContents(), (std::map<std::string, std::string>{{name, "saved"}}));
}

TEST_F(FileIoTest, StaleTemporaryFilesOfEndedWritersAreCleared) {
  // A writer that has ended, and one that still runs (this process's parent).
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string stale = ".kelvane-" + std::to_string(ended) + "-abcdef";
  const std::string running = ".kelvane-" + std::to_string(::getppid()) + "-abcdef";
  writeFile(path(stale), "half");
  writeFile(path(running), "being written");
  writeFile(path(".kelvane-notes"), "not ours");
  Utf8Text error;
  ASSERT_TRUE(ReplaceFileContents(path("sheet.kvd"), "saved", error)) << error;
  EXPECT_EQ(folderContents(), (std::map<std::string, std::string>{
                                  {"sheet.kvd", "saved"}, {running, "being written"}, {".kelvane-notes", "not ours"}}));
}

TEST_F(FileIoTest, AFailingDiskAtAnyWriteFlushOrCloseKeepsTheOldFile) {
  const std::string data(200000, 'd');  // several writes' worth
  for (const WriteFault::Kind kind : {WriteFault::Kind::NoSpace, WriteFault::Kind::InputOutput,
                                      WriteFault::Kind::TooLarge, WriteFault::Kind::ShortWrite}) {
    for (long at = 1;; ++at) {
      writeFile(path("sheet.kvd"), "old");
      Utf8Text error;
      bool saved = false;
      {
        const WriteFault fault(fs::path(path("").bytes()).parent_path().string(), at, kind);
        saved = ReplaceFileContents(path("sheet.kvd"), data, error);
        if (!WriteFault::fired()) {
          EXPECT_TRUE(saved) << error;
          EXPECT_GT(at, 3) << "the fault never struck the writes, the flush and the close";
          break;
        }
      }
      // A short write alone is no failure: what follows it may still fail or succeed.
      if (saved) {
        EXPECT_EQ(readFile(path("sheet.kvd")), data) << "kind " << int(kind) << " at " << at;
      } else {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(folderContents(), (std::map<std::string, std::string>{{"sheet.kvd", "old"}}))
            << "kind " << int(kind) << " at " << at;
      }
    }
  }
}
