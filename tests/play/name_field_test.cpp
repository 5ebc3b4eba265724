// The standings' name field through the real pointer and keyboard: its length, and the characters
// the game's fonts cannot draw.
#include <gtest/gtest.h>

#include "tests/play/play_harness.hpp"

namespace play {
namespace {

nlohmann::json Field(PlayHarness& h) { return h.Report()["leaderboard"]["nameField"]; }

TEST(NameField, ItSaysHowManyCharactersItTakesAndRefusesThoseTheFontsCannotDraw) {
  PlayHarness h(SequenceAt(6));
  h.Run("wait 0.5\nclick LeaderboardTab\nwait 0.5");
  EXPECT_EQ(Field(h)["hint"], "YOUR NAME \u00B7 UP TO 16 CHARACTERS");
  h.Run("click PlayerNameField\ntype Zo\u00EB");
  EXPECT_EQ(Field(h)["hint"], "YOUR NAME \u00B7 3 OF 16 CHARACTERS");
  // Characters the fonts lack are left out, with the reason; the others of the same typing stay.
  h.Run("type  \u6F22\u5B57\u2603");
  EXPECT_EQ(Field(h)["text"], "Zo\u00EB \u2603");
  EXPECT_EQ(Field(h)["hint"], "U+6F22 U+5B57 CAN'T BE SHOWN: LEFT OUT");
  h.Run("type \u10FF");  // nothing of it is taken: the text does not change
  EXPECT_EQ(Field(h)["text"], "Zo\u00EB \u2603");
  EXPECT_EQ(Field(h)["hint"], "U+10FF CAN'T BE SHOWN: LEFT OUT");
  h.Run("type x");  // the next change says the length again
  EXPECT_EQ(Field(h)["hint"], "YOUR NAME \u00B7 6 OF 16 CHARACTERS");
  h.Run("type 0123456789abcdef");  // the limit holds
  EXPECT_EQ(Field(h)["hint"], "YOUR NAME \u00B7 16 OF 16 CHARACTERS");
  h.Run("click SaveNameButton");
  EXPECT_EQ(h.Report()["leaderboard"]["name"], "Zo\u00EB \u2603x0123456789");
  EXPECT_EQ(Field(h)["hint"], "YOUR NAME \u00B7 UP TO 16 CHARACTERS");
  EXPECT_EQ(h.Report()["errors"], nlohmann::json::array());
}

}  // namespace
}  // namespace play
