// The leaderboard's shipped pictures and name list: every picture the configuration names exists
// and rasterises through the game's own SVG loader, and every rival name fits the stored standings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

using engine::render::Texture;

namespace {

nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in.good()) << file;
  return nlohmann::json::parse(in);
}

/// The number of pixels of the picture that are not fully transparent.
long Covered(const Texture& t) {
  long n = 0;
  for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] != 0;
  return n;
}

/// UTF-16 code units of a UTF-8 text: one per character, two above U+FFFF.
std::size_t Utf16Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) n += 1;
    if ((c & 0xF8) == 0xF0) n += 1;
  }
  return n;
}

}  // namespace

TEST(LeaderboardArt, EveryFlagOfThePoolIsAnOpaqueThreeByTwoPicture) {
  const auto flags = ReadJson("assets/config/flag_pool.json").at("flags");
  ASSERT_GE(flags.size(), 28u);
  std::set<std::string> seen;
  for (const auto& f : flags) {
    const std::string name = f.get<std::string>();
    EXPECT_TRUE(seen.insert(name).second) << "twice in the pool: " << name;
    const std::filesystem::path file = "assets/art/" + name + ".svg";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    for (const glm::ivec2 size : {glm::ivec2(60, 40), glm::ivec2(180, 120)}) {
      const auto t = Texture::FromFile(file, size);
      ASSERT_EQ(t->width(), size.x) << file;
      ASSERT_EQ(t->height(), size.y) << file;
      // A flag covers its whole area; a shape the loader cannot draw would leave holes.
      EXPECT_EQ(Covered(*t), static_cast<long>(size.x) * size.y) << file;
    }
  }
}

TEST(LeaderboardArt, MedalsBackgroundsAndIconsRasterise) {
  struct Picture {
    std::string file;
    glm::ivec2 size;
    bool opaque;  // covers every pixel
  };
  std::vector<Picture> pictures;
  for (const char* m : {"Bronze", "Silver", "Gold", "Platinium", "Master"})
    pictures.push_back({std::string("assets/art/leaderboard/medals/") + m + ".svg", {64, 64}, false});
  for (int i = 0; i < 5; ++i)
    pictures.push_back({"assets/art/leaderboard/backgrounds/bg" + std::to_string(i) + ".svg", {270, 480}, true});
  for (const char* icon : {"trophy", "calendar", "lock", "cross", "chevron_left", "chevron_right", "today", "user"})
    pictures.push_back({std::string("assets/art/icons/") + icon + ".svg", {64, 64}, false});
  for (const Picture& p : pictures) {
    ASSERT_TRUE(std::filesystem::exists(p.file)) << p.file;
    const auto t = Texture::FromFile(p.file, p.size);
    ASSERT_EQ(t->width(), p.size.x) << p.file;
    const long covered = Covered(*t);
    if (p.opaque) {
      EXPECT_EQ(covered, static_cast<long>(p.size.x) * p.size.y) << p.file;
    } else {
      EXPECT_GT(covered, p.size.x * p.size.y / 8) << p.file;
    }
  }
}

TEST(LeaderboardArt, RivalNamesAreDistinctFitTheBoundsAndHoldNoSeparator) {
  const auto names = ReadJson("assets/config/pseudo_pool.json").at("names");
  ASSERT_GE(names.size(), 170u);
  std::set<std::string> seen;
  for (const auto& n : names) {
    const std::string name = n.get<std::string>();
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    // The pickers ask for more than one character; the stored standings split rows at "/".
    EXPECT_GE(Utf16Length(name), 2u) << name;
    EXPECT_LE(Utf16Length(name), 16u) << name;
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
  }
}
