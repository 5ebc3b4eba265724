// Interface art is made once per set of parameters and shared by every screen that asks again.
#include "game/scenes/content/interface_art.hpp"

#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/ui/sprite.hpp"

namespace {

TEST(InterfaceArt, SameParametersShareOnePictureAndOthersGetTheirOwn) {
  using game::art::SpritePtr;
  struct Case {
    const char* what;
    SpritePtr (*make)(float);
  };
  const Case cases[] = {
      {"panel",
       [](float k) {
         return game::art::Panel({300 * k, 120}, 24);
       }},
      {"button",
       [](float k) {
         return game::art::ButtonFace({260 * k, 90});
       }},
      {"frame",
       [](float k) {
         return game::art::Frame({300 * k, 120}, 24, 6);
       }},
      {"ring", [](float k) { return game::art::Ring(0.1f * k); }},
  };
  for (const Case& c : cases) {
    const SpritePtr a = c.make(1), again = c.make(1), other = c.make(2);
    ASSERT_TRUE(a && a->texture) << c.what;
    EXPECT_EQ(a, again) << c.what;
    ASSERT_TRUE(other && other->texture) << c.what;
    EXPECT_NE(a, other) << c.what;
    EXPECT_NE(a->texture, other->texture) << c.what;
  }
  // Sized art is rasterised at its own size.
  EXPECT_EQ(game::art::Panel({600, 120}, 24)->size.x, 2 * game::art::Panel({300, 120}, 24)->size.x);
  EXPECT_EQ(game::art::Disc(), game::art::Disc());
}

}  // namespace
