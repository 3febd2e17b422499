// The file layer every reader and writer goes through: special files never block or get
// written, reads stop at their limit, and a replaced file is either the old one or the new one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "DocumentFixture.h"
#include "common/RegularFileRead.h"
#include "common/ReplacingFile.h"
#include "documents/SafeFileWrite.h"

namespace swarodi::test {
namespace {

namespace fs = std::filesystem;

size_t entriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(RegularFileRead, ReadsOnlyRegularFilesUpToTheLimit) {
  ScratchFolder folder;
  writeBytes(folder.file("ten"), "0123456789");
  ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);  // no writer: a blocking open would hang
  fs::create_directory(folder.file("folder"));
  struct Case {
    std::string path;
    size_t limit;
    int error;
  };
  const Case cases[] = {
      {folder.file("ten"), 10, 0},
      {folder.file("ten"), 9, kFileTooLargeError},
      {folder.file("fifo"), 100, kNotRegularFileError},
      {"/dev/zero", 100, kNotRegularFileError},
      {folder.file("folder"), 100, EISDIR},
      {folder.file("none"), 100, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const RegularFileRead read = readRegularFile(c.path, c.limit);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.bytes, c.error == 0 ? "0123456789" : "");
  }
  EXPECT_EQ(fileErrorText(kNotRegularFileError), "Not a regular file");
}

TEST(ReplacingFile, WritesThroughALinkToItsTarget) {
  ScratchFolder folder;
  fs::create_directory(folder.file("real"));
  writeBytes(folder.file("real/song.swd"), "old");
  fs::create_symlink("real/song.swd", folder.file("link.swd"));
  fs::create_symlink(folder.file("real/new.swd"), folder.file("dangling.swd"));
  ASSERT_FALSE(writeFileReplacing(folder.file("link.swd"), "new"));
  ASSERT_FALSE(writeFileReplacing(folder.file("dangling.swd"), "created"));
  EXPECT_TRUE(fs::is_symlink(folder.file("link.swd")));
  EXPECT_TRUE(fs::is_symlink(folder.file("dangling.swd")));
  EXPECT_EQ(readBytes(folder.file("real/song.swd")), "new");
  EXPECT_EQ(readBytes(folder.file("real/new.swd")), "created");
  EXPECT_EQ(entriesIn(folder.file("real")), 2u);
}

TEST(ReplacingFile, KeepsTheOldFilesPermissions) {
  ScratchFolder folder;
  writeBytes(folder.file("a.swd"), "old");
  fs::permissions(folder.file("a.swd"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_FALSE(writeFileReplacing(folder.file("a.swd"), "new"));
  EXPECT_EQ(fs::status(folder.file("a.swd")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplacingFile, SavesNamesOfEveryLength) {
  ScratchFolder folder;
  for (const size_t length : {1u, 247u, 248u, 255u}) {
    SCOPED_TRACE(length);
    const std::string path = folder.file(std::string(length, 'n'));
    ASSERT_FALSE(writeFileReplacing(path, "bytes"));
    EXPECT_EQ(readBytes(path), "bytes");
  }
  EXPECT_EQ(entriesIn(folder.path()), 4u);
  EXPECT_EQ(temporaryNameFor(std::string(300, 'n'), 255, ".XXXXXX").size(), 255u);
  EXPECT_EQ(temporaryNameFor("a.swd", 255, ".XXXXXX"), ".a.swd.XXXXXX");
}

TEST(ReplacingFile, RefusesSpecialFilesAndLeavesThemAlone) {
  ScratchFolder folder;
  ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder.file("null-link"));
  fs::create_directory(folder.file("folder"));
  const std::pair<std::string, int> cases[] = {
      {folder.file("fifo"), kNotRegularFileError}, {folder.file("null-link"), kNotRegularFileError},
      {"/dev/full", kNotRegularFileError},         {folder.file("folder"), EISDIR},
      {folder.file("gone/a.swd"), ENOENT},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    const auto failed = writeFileReplacing(path, "bytes");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->number, error);
  }
  EXPECT_TRUE(fs::is_fifo(folder.file("fifo")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(entriesIn(folder.path()), 3u);
}

TEST(ReplacingFile, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
  ScratchFolder folder;
  writeBytes(folder.file("a.wav"), "old");
  {
    ReplacingFile file;
    ASSERT_EQ(file.open(folder.file("a.wav")), 0);
    ASSERT_EQ(file.write("partial"), 0);
  }
  EXPECT_EQ(readBytes(folder.file("a.wav")), "old");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

}  // namespace
}  // namespace swarodi::test
