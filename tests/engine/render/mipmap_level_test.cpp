// Mipmap levels made on the CPU: sizes halve down to 1, each pixel the mean of what it covers.
#include "engine/render/mipmap_level.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::render::NextMipmapLevel;

// A picture whose four channels all hold the given values, rows top-down.
std::vector<std::uint8_t> Grey(const std::vector<int>& values) {
  std::vector<std::uint8_t> px;
  for (int v : values)
    for (int c = 0; c < 4; ++c) px.push_back(static_cast<std::uint8_t>(v + c));  // channels kept apart
  return px;
}

TEST(NextMipmapLevel, HalvesEachSideToAtLeastOneAndAveragesWhatEachPixelCovers) {
  struct Case {
    const char* name;
    glm::ivec2 size;
    std::vector<int> in;
    std::vector<int> out;
  };
  const Case cases[] = {
      {"2 x 2: the mean, rounded half up", {2, 2}, {0, 1, 2, 3}, {2}},
      {"4 x 2: pairs side by side", {4, 2}, {0, 10, 100, 200, 20, 30, 0, 0}, {15, 75}},
      {"1 x 4: only the long side halves", {1, 4}, {0, 100, 40, 60}, {50, 50}},
      {"3 x 1: an odd side covers all three", {3, 1}, {0, 30, 90}, {40}},
      {"5 x 1: the middle pixel split between two", {5, 1}, {10, 10, 100, 20, 20}, {28, 36}},
      {"1 x 1 stays", {1, 1}, {77}, {77}},
      {"a flat picture stays flat", {7, 3}, std::vector<int>(21, 200), std::vector<int>(3, 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextMipmapLevel(Grey(c.in), c.size), Grey(c.out));
  }
}

}  // namespace
