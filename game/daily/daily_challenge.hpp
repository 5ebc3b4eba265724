// DailyChallenge: the daily offer's panel — its date, countdown, play button, taken look and pop-up.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/local_clock.hpp"
#include "game/common/published.hpp"
#include "game/daily/rules/played_days_file.hpp"
#include "game/levels/rules/level_choice.hpp"

namespace engine::ui {
class Text;
}

namespace game {

class M_Level;
class ScreenOwner;

class DailyChallenge : public engine::Component {
 public:
  /// Published on the first frame.
  static Published<DailyChallenge> I;
  /// The name the pop-up's backdrop is registered under with the screen owner.
  static constexpr const char* kPopUpName = "DailyPopUp";

  // Authored.
  std::array<std::string, 12> MonthNames{};
  engine::Ref<engine::ui::Text> MonthName;
  engine::Ref<engine::ui::Text> TodayName;
  engine::Ref<engine::ui::Text> TodayInt;
  engine::Ref<engine::ui::Text> Counter;
  engine::Ref<engine::GameObject> CloseImage;  // the lock overlay of a taken offer
  engine::Ref<engine::GameObject> PlayButtonImage, PlayButtonImage2;
  engine::Ref<engine::GameObject> PlayButtonText, PlayButtonText2;
  engine::Ref<engine::GameObject> NotImage;  // the mark of an open offer
  /// The dimmed backdrop: the pop-up the screen owner opens and closes (toggled directly when
  /// there is no owner).
  engine::Ref<engine::GameObject> PopUpBlackBackGround;
  engine::Ref<ScreenOwner> Screens;
  engine::Ref<engine::GameObject> Cross;
  engine::Ref<engine::GameObject> Panel;
  /// Where the panel pops up and parks. They share the panel's parent, so that their local
  /// positions are the world positions the panel moves to, also before the interface's first
  /// layout places the canvas on the screen.
  engine::Ref<engine::GameObject> TargetCenter, TargetRight;
  /// Shown instead of the offer when the daily list is empty.
  engine::Ref<engine::GameObject> NoDailyLevel;

  // Kept at run time.
  int Day = 0;
  int DifferenceDay = 0;
  bool PopUpActive = false;

  /// The play button's look while the offer is taken: 138 of 255 per channel.
  static constexpr float kTakenGrey = 0.5411765f;

  void DCPlayButton();
  void unlockNextLevel();
  void PopUpAnim(bool active);
  /// Appends the date of the daily level being played (the daily date when its scene loaded, so a
  /// win after midnight records the day it was offered) to the played-days file (a broken file is
  /// moved aside first); a date outside the daily years is not recorded.
  void JsonPlayedDaySave();
  /// The played-days file's record; throws BrokenPlayedDaysFile.
  DailySave Json_Load() const;

  /// The local date moved on by `Day` days.
  engine::LocalDateTime DailyDate() const;
  /// The number of daily levels.
  int DailyCount() const;
  /// The index of today's offer in the daily list; none when the list is empty.
  std::optional<int> DailyIndex() const;
  /// Whether "LastDailyLevel" holds today's offer.
  bool Taken() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  M_Level& Level() const;
  void ShowDate();
  /// The open or the taken look, as today's offer stands (neither while the daily level plays).
  void ShowOfferLook();
  void SetPlayButtonColor(const engine::Color& c);
  void ShowBackdrop(bool on);
  /// The closing half of the pop-up: the panel glides back to TargetRight.
  void Park();
  static void Show(const engine::Ref<engine::GameObject>& o, bool on);
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

  std::optional<engine::LocalDateTime> shownDate_;   // the daily date the panel shows
  std::optional<engine::LocalDateTime> playedDate_;  // the daily level's date, read at its first frame
};

}  // namespace game
