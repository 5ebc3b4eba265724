// Generated levels: sound for every kind, and the same files for the same seed on every build.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/store/json_record.hpp"
#include "tests/support/log_capture.hpp"
#include "tools/levelkit/fnv1a.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/level_set.hpp"
#include "tools/levelkit/level_validator.hpp"
#include "tools/levelkit/solve_report.hpp"

using namespace game;
using namespace game::levelkit;
namespace fs = std::filesystem;

namespace {

/// The digest of the level's files as they are written, one after the other.
std::uint64_t DigestOf(const std::vector<LevelType>& files) {
  std::string all;
  for (const auto& f : files) all += engine::WriteRecord(f) + "\n";
  return Fnv1a(all);
}

// The published FNV-1a test vector: the digest is the standard one, not this library's hash.
static_assert(Fnv1a("a") == 0xaf63dc4c8601ec8cull);

std::string Hex(std::uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

struct KindCase {
  LevelKind kind;
  int style;
  int cells;
  std::uint64_t seed;
  // Of the files this generator writes for this seed: a digest that differs on another compiler,
  // library or build type, or after a change to the generator, shows that its levels changed.
  std::uint64_t digest;
};

const KindCase kKinds[] = {
    {LevelKind::Plain, 4, 40, 1040, 0x414c7b4a74f5d957ull},
    {LevelKind::Plain, 6, 60, 1060, 0x69cf4a87457cbb8bull},
    {LevelKind::TriangleSquare, 3, 45, 1045, 0xd4c44d7e0db38804ull},
    {LevelKind::Bomb, 6, 50, 1050, 0xa15d4c45b030febfull},
    {LevelKind::Hard, 4, 50, 1050, 0x2b382cc20a8c4dfcull},
    {LevelKind::Multi, 6, 25, 1025, 0x0f777e18278ed96cull},
    {LevelKind::Unlockable, 3, 20, 1020, 0xc962ca877c264b55ull},
    {LevelKind::Stack, 6, 24, 1024, 0x2c2c7bd5d9dfa35cull},
    {LevelKind::Daily, 4, 70, 1070, 0x04db0ed1b5e99b20ull},
};

TEST(Generation, EveryKindIsSoundValidAndRepeatsForItsSeed) {
  for (const auto& c : kKinds) {
    const std::uint64_t seed = c.seed;
    SCOPED_TRACE(std::string(LevelKindWord(c.kind)) + " style " + std::to_string(c.style) + " seed " +
                 std::to_string(seed));
    KindRequest request;
    request.kind = c.kind;
    request.name = "Gen";
    request.style = c.style;
    request.cells = c.cells;
    request.parts = 3;
    const auto first = GenerateKind(request, seed);
    const auto again = GenerateKind(request, seed);
    const std::uint64_t digest = DigestOf(first);
    EXPECT_EQ(digest, c.digest)
        << "the generated " << LevelKindWord(c.kind) << " level (style " << c.style << ", " << c.cells
        << " cells, seed " << seed << ") is no longer the one pinned: digest " << Hex(digest) << " instead of "
        << Hex(c.digest) << ". When the generator was changed on purpose, put " << Hex(digest)
        << " in this row of kKinds; if not, find what made the output differ (a compiler, a library, the build type)";
    EXPECT_EQ(digest, DigestOf(again));
    EXPECT_NE(digest, DigestOf(GenerateKind(request, seed + 1)));

    testsupport::TempDir dir;
    for (const auto& level : first) WriteLevelFile(dir.path(), level);
    const fs::path main = fs::path(dir.path()) / "Gen.json";
    LevelValidator validator({}, {});
    validator.ValidateFile(main);
    for (const auto& issue : validator.issues()) ADD_FAILURE() << FormatIssue(issue);
    const SolveReport report = SolveLevel(LoadLevel(main, {}), 2);
    EXPECT_TRUE(report.sound) << FormatSolveText(report);
    if (c.kind == LevelKind::Hard) {
      ASSERT_EQ(report.parts.size(), 1u);
      // Two spare switches beyond the solution, before the switch that fails the level.
      EXPECT_EQ(AllowedSwitches(report.moveLimit), *report.parts[0].minimum.switches + 2);
    }
    if (c.kind == LevelKind::Bomb) {
      ASSERT_TRUE(report.parts.at(0).blindCount.has_value());
      EXPECT_GT(report.parts[0].bombs, 0);
    }
    if (c.kind == LevelKind::Multi || c.kind == LevelKind::Unlockable) {
      EXPECT_EQ(first.size(), 4u);
    }
  }
}

}  // namespace
