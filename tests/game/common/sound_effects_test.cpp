// Sound effects by name, the variant picks, the sound switch, the melodic sequence and haptics.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/recording_player.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/time/time.hpp"
#include "game/common/m_haptic.hpp"
#include "game/common/my_sound_system.hpp"
#include "game/common/sound_seq.hpp"

namespace game {
namespace {

// A short clip of 80 equal samples; the name is what the tests read back from the player.
std::shared_ptr<const engine::audio::AudioClip> Clip(const std::string& name) {
  return std::make_shared<const engine::audio::AudioClip>(name, 8000, 1, std::vector<std::int16_t>(80, 100));
}

// Each clip's name doubles as its effect name, and 0.9 to 1.1 are the pitch bounds that the
// variants test checks on every play.
SoundEffectGroup Group(const std::string& name, std::vector<std::string> clips) {
  SoundEffectGroup g;
  g.name = name;
  for (auto& c : clips) g.soundEffects.push_back({Clip(c), c, 1, 0.9f, 1.1f});
  return g;
}

class SoundTest : public ::testing::Test {
 protected:
  // PlaySound is static, so the fixture has to put a MySoundSystem into the scene for it to reach.
  // The switch is turned on here because the other tests expect sound without setting it.
  SoundTest() {
    auto& s = scene.CreateObject("MySoundSystem").AddComponent<MySoundSystem>();
    s.soundPackSO = std::make_shared<SoundPackSO>();
    // The second "Open" group exists only to be passed over: hearing "Other" would mean that the
    // search went beyond the first match. "Empty" is a name that is found but has no clip to pick.
    s.soundPackSO->soundEffectGroups = {Group("Open", {"Open_1", "Open_2"}), Group("Open", {"Other"}),
                                        Group("Bomb", {"Bomb"}), Group("Empty", {})};
    s.soundPackSeq = std::make_shared<SoundPackSO>();
    for (const char* n : {"Zort", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})
      s.soundPackSeq->soundEffectGroups.push_back(Group(n, {n}));
    prefs->SetInt("IsSoundActive", 1);
  }
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& p : player.played()) out.push_back(p.clip);
    return out;
  }
  // Declaration order matters: the scene is built from the services, which are first given the
  // player, so both must exist before it and be destroyed after it.
  engine::audio::RecordingPlayer player;
  engine::StandaloneServices services;
  engine::PrefStore* prefs = &services.prefs;
  engine::Scene scene{services.Use(player).services()};
};

TEST_F(SoundTest, TheSwitchMustReadExactlyOne) {
  // The 2 tells a test for exactly one from a test for anything but zero.
  for (int value : {0, 2, 1}) {
    prefs->SetInt("IsSoundActive", value);
    player.Clear();
    MySoundSystem::PlaySound("Bomb");
    EXPECT_EQ(player.played().size(), value == 1 ? 1u : 0u) << value;
  }
}

TEST_F(SoundTest, VariantsNeverRepeatAndTheFirstGroupOfANameWins) {
  // A fixed seed makes the random picks the same on every run.
  engine::GlobalRandom().Seed(5);
  for (int i = 0; i < 20; ++i) MySoundSystem::PlaySound("Open");
  const auto played = Played();
  ASSERT_EQ(played.size(), 20u);
  for (std::size_t i = 1; i < played.size(); ++i) {
    EXPECT_NE(played[i], played[i - 1]);
    EXPECT_NE(played[i], "Other");
  }
  for (const auto& p : player.played()) {
    EXPECT_GE(p.pitch, 0.9f);
    EXPECT_LE(p.pitch, 1.1f);
  }
  MySoundSystem::PlaySound("Empty");
  MySoundSystem::PlaySound("Nothing");
  EXPECT_EQ(player.played().size(), 20u);  // silent faults
}

TEST_F(SoundTest, QuickGoodTapsClimbAndFallWithTheTopNoteTwice) {
  auto& seq = scene.CreateObject("SoundSeq").AddComponent<SoundSeq>();
  // Thirteen quick good taps play "2" up to "12", which is eleven notes, then "12" again and "11"
  // on the way down. The first tap already plays "2"; "1" is heard only after the pause, and the
  // bad tap plays "Zort".
  for (int i = 0; i < 13; ++i) seq.Tap(true);
  seq.timeCounter = 0.6f;  // a pause as long as the run window
  seq.Tap(true);
  seq.Tap(false);
  EXPECT_EQ(Played(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "12", "11",
                                                "1", "Zort"}));
}

TEST_F(SoundTest, HapticsAreSwitchedButNeverFelt) {
  auto& h = scene.CreateObject("M_Haptic").AddComponent<M_Haptic>();
  h.SetIsHapticActive(true);
  EXPECT_EQ(prefs->GetInt("IsHapticActive"), 1);
  // The setter stores 1, yet the getter still answers false, so the stored value alone does not
  // decide it.
  EXPECT_FALSE(h.IsHapticActive());
  h.SoftImpact();  // nothing to observe, and nothing fails
}

}  // namespace
}  // namespace game
