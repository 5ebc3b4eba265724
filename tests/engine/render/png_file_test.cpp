// Writing PNG files: a new picture replaces the old one whole, and nothing but a regular file is
// ever written, replaced or removed.
#include "engine/render/png_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "tests/engine/store/scratch_folder.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

// 64 * 64 pixels of four channels, 16384 bytes, to agree with the 64, 64 passed to every WritePng
// call here.
const std::vector<std::uint8_t> kPixels(64 * 64 * 4, 200);

// A set, because directory_iterator gives entries in no fixed order. Comparing the whole set also
// shows up a temporary file left behind, which a check for the expected names alone would miss.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(PngFile, ANewPictureReplacesTheOldOneAndALinkStaysALink) {
  testsupport::TempDir dir;
  const fs::path folder = dir.path();
  const fs::path shot = folder / "shot.png";
  const fs::path link = folder / "latest.png";
  std::ofstream(shot) << "an old picture";
  // Owner-only rights are set before the write, so a replacement file created with the usual
  // default mode would fail the permission check below.
  fs::permissions(shot, fs::perms::owner_read | fs::perms::owner_write);
  // The link's target is relative and resolves against the link's own folder. The write goes
  // through the link, so the picture must land in shot.png while latest.png stays a link.
  fs::create_symlink("shot.png", link);
  ASSERT_TRUE(WritePng(link, 64, 64, kPixels));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Texture::FromFile(shot)->width(), 64);
  EXPECT_EQ(fs::status(shot).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(folder), (std::set<std::string>{"shot.png", "latest.png"}));
}

TEST(PngFile, AWriteThatFailsLeavesTheOldPictureAndNothingElse) {
  testsupport::TempDir dir;
  const fs::path folder = dir.path();
  const fs::path shot = folder / "shot.png";
  std::ofstream(shot) << "an old picture";
  // The file-size limit stops the write part way, as a full disk would.
  const int status = store_test::RunInChild(false, [&] {
    // SIGXFSZ kills the process by default. Once it is ignored, a write past the limit fails with
    // EFBIG instead, whose text is the "File too large" expected in the warning.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 100 bytes. An unprivileged process cannot raise a hard limit
    // again, so this belongs in the child and not in the test process.
    const rlimit small{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
    testsupport::LogCapture log;
    // Each exit code names the step that went wrong: 10 the limit was not set, 11 the write
    // claimed success, 12 the warning was missing or worded differently.
    if (WritePng(shot, 64, 64, kPixels)) return 11;
    return log.HasWarning("cannot write " + shot.string() + ": File too large") ? 0 : 12;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(store_test::ReadFile(shot), "an old picture");
  EXPECT_EQ(Names(folder), std::set<std::string>{"shot.png"});
}

TEST(PngFile, WhatIsNotARegularFileIsRefusedAndLeftAsItIs) {
  testsupport::TempDir dir;
  const fs::path folder = dir.path();
  // Opening a FIFO for writing normally blocks until someone reads it, so a writer that opened the
  // target before looking at its kind would hang here.
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  fs::create_symlink("fifo", folder / "link-to-fifo");
  // As root, a node of the always-full device, which a failed write must never remove.
  const bool device = geteuid() == 0 && mknod((folder / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  struct Case {
    fs::path target;
    const char* kind;
  };
  std::vector<Case> cases = {{folder / "fifo", "a FIFO"},
                             {folder / "folder", "a folder"},
                             {folder / "link-to-fifo", "a FIFO"},
                             {"/dev/full", "a device"}};
  // Added only if mknod worked. /dev/full covers the refusal without root, but it lies outside the
  // folder whose names are compared.
  if (device) cases.push_back({folder / "full", "a device"});
  const std::set<std::string> before = Names(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.string());
    struct stat was {};
    // lstat looks at the link itself, whereas the expected message names the kind of what the link
    // points to. Both the link and its FIFO must therefore survive.
    ASSERT_EQ(lstat(c.target.c_str(), &was), 0);
    testsupport::LogCapture log;
    EXPECT_FALSE(WritePng(c.target, 64, 64, kPixels));
    EXPECT_TRUE(log.HasWarning("cannot write " + c.target.string() + ": it is " + c.kind + ", not a regular file"));
    struct stat now {};
    ASSERT_EQ(lstat(c.target.c_str(), &now), 0);
    // A new file renamed over the target would have another inode; mode and device number also pin
    // the kind of node and which device it is.
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_mode, was.st_mode);
    EXPECT_EQ(now.st_rdev, was.st_rdev);
  }
  EXPECT_EQ(Names(folder), before);
}

}  // namespace
}  // namespace engine::render
