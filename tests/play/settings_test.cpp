// The settings bar: first-run defaults and the sound switch.
#include <gtest/gtest.h>

#include "engine/store/pref_store.hpp"
#include "game/ui/m_settings.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

// Starts the game on a seeded preference store, drives the settings bar with scripted clicks, and
// compares the stored ints with what the scene shows. The first test empties the seed so that
// start-up has to write the defaults; the second seeds the keys, which start-up has to leave as
// they are.
TEST(Settings, AFreshInstallTurnsSoundOnAndTheSwitchFlipsIt) {
  PlayOptions fresh;
  fresh.prefs.clear();
  PlayHarness h(fresh);
  engine::PrefStore& prefs = h.runtime().prefs();
  EXPECT_EQ(prefs.GetInt("IsFirstOpen"), 1);
  EXPECT_EQ(prefs.GetInt("IsSoundActive"), 1);
  EXPECT_EQ(prefs.GetInt("IsHapticActive"), 1);
  h.Run("click SettingsButton\nclick SoundButton");
  EXPECT_EQ(prefs.GetInt("IsSoundActive"), 0);
  EXPECT_FALSE(h.runtime().scene().Find("SoundOn"));
  EXPECT_TRUE(h.runtime().scene().Find("SoundOff"));
  h.Run("click SoundButton");
  EXPECT_EQ(prefs.GetInt("IsSoundActive"), 1);
  EXPECT_FALSE(h.runtime().scene().Find("HapticRow"));  // haptics are never offered
}

TEST(Settings, LaterRunsKeepTheKeysAndAStrangeValueLeavesTheSwitchInert) {
  PlayOptions o;
  o.prefs = {{"IsFirstOpen", "1"}, {"IsSoundActive", "2"}, {"IsHapticActive", "0"}};
  PlayHarness h(o);
  engine::PrefStore& prefs = h.runtime().prefs();
  EXPECT_EQ(prefs.GetInt("IsHapticActive"), 0);
  h.Run("click SettingsButton\nclick SoundButton");
  // 2 is neither on nor off, so the click leaves it.
  EXPECT_EQ(prefs.GetInt("IsSoundActive"), 2);
  EXPECT_TRUE(h.runtime().scene().Find("SoundOff"));
}

}  // namespace
}  // namespace play
