// DailyChallenge: set-up on the first frame, the countdown, taking and moving the offer, the pop-up.
#include "game/daily/daily_challenge.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/rules/daily_date.hpp"
#include "game/daily/rules/day_offset.hpp"
#include "game/levels/m_level.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

// Drives the daily offer's panel. Start loads the stored day offset and difference, draws the date
// and the offer's look, and may open the pop-up; Update refreshes the countdown and redraws when
// the daily date changes. The preference store decides whether an offer is taken: DCPlayButton
// writes today's index to "LastDailyLevel", and Taken compares the two. PopUpAnim and
// unlockNextLevel read the CloseImage overlay instead, so the overlay has to be kept in step with
// the store.
Published<DailyChallenge> DailyChallenge::I;

namespace {

const engine::LocalClock& ClockOf(const engine::Component& c) { return c.services().clock; }

engine::PrefStore& PrefsOf(const engine::Component& c) { return c.services().prefs; }

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

}  // namespace

void DailyChallenge::Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Throws instead of returning null. Start already calls it, so the level controller must be
// published before this panel's first frame; Update looks the controller up itself and copes
// without one.
M_Level& DailyChallenge::Level() const {
  M_Level* level = M_Level::I.Get();
  if (!level) throw std::logic_error("the daily panel has no level controller");
  return *level;
}

int DailyChallenge::DailyCount() const { return static_cast<int>(Level().setup().lists.DCLevelPathString.size()); }

engine::LocalDateTime DailyChallenge::DailyDate() const { return game::DailyDate(ClockOf(*this).Now(), Day); }

// Depends on DifferenceDay, which is 0 until Start has loaded it from the store.
std::optional<int> DailyChallenge::DailyIndex() const {
  return game::DailyIndex(DailyDate().day, DifferenceDay, DailyCount());
}

// An empty list has no index and so counts as not taken. The default 999 equals no index as long
// as the list holds at most 999 levels.
bool DailyChallenge::Taken() const {
  const std::optional<int> index = DailyIndex();
  return index && PrefsOf(*this).GetInt("LastDailyLevel", kNoDailyLevel) == *index;
}

void DailyChallenge::ShowDate() {
  const engine::LocalDateTime date = DailyDate();
  shownDate_ = date;
  SetText(TodayName, WeekdayName(engine::DayOfWeek(date)));
  // Months run 1 … 12 and the array 0 … 11, so March reads MonthNames[2].
  SetText(MonthName, MonthNames.at(static_cast<std::size_t>(date.month - 1)));
  SetText(TodayInt, std::to_string(date.day));
}

void DailyChallenge::SetPlayButtonColor(const engine::Color& c) {
  for (const auto* o : {&PlayButtonImage, &PlayButtonImage2, &PlayButtonText, &PlayButtonText2})
    if (*o)
      if (auto* g = (*o)->GetComponent<engine::ui::Graphic>()) g->SetColor(c);
}

void DailyChallenge::Start() {
  I.Publish(*this);
  if (Screens) {
    // Whatever closes the backdrop (another pop-up, a change of screen) parks the panel too.
    engine::Ref<DailyChallenge> self = ref<DailyChallenge>();
    // The listener holds a Ref, not `this`, and tests it, because it may be called after the panel
    // is gone. The name test keeps the pop-up's own opening from parking it.
    Screens->OnPopupChange([self](const std::string& open) {
      if (self && self->PopUpActive && open != kPopUpName) self->Park();
    });
  }
  engine::PrefStore& prefs = PrefsOf(*this);
  M_Level& level = Level();
  // Must come before ShowDate, since DailyDate adds Day to the clock's date.
  Day = ReadDayOffset(prefs, ClockOf(*this).Now());
  ShowDate();
  const int n = DailyCount();
  if (n == 0) {
    // Nothing to offer: the panel says so and its play button does nothing.
    engine::LogError("the daily level list (DCLevelPathString) is empty: there is no daily level to offer");
    Show(NoDailyLevel, true);
    SetPlayButtonColor({kTakenGrey, kTakenGrey, kTakenGrey, 1});
  } else if (prefs.GetInt("DailyFirstOpen") == 0) {
    // The difference is fixed at the first showing of a non-empty list and never changes.
    prefs.SetInt("DailyFirstOpen", 1);
    // On the 17th with 5 levels this stores 17 % 5 = 2, and DailyIndex then gives (17 - 2) % 5 =
    // 0: the first offer is the first level of the list. The dereference holds because n is not 0
    // in this branch.
    prefs.SetInt("DailyDifference", *FirstDailyDifference(DailyDate().day, n));
  }
  // Read after the branch above, so that a first showing picks up the difference it has just
  // stored.
  DifferenceDay = prefs.GetInt("DailyDifference");
  ShowOfferLook();
  // Comes after ShowOfferLook because PopUpAnim refuses to open while CloseImage is shown.
  if (level.state().LevelNumber == level.setup().levelLoopInfo.ToGoMainMenuLevelNumber) PopUpAnim(true);
}

void DailyChallenge::ShowOfferLook() {
  if (DailyCount() == 0 || Level().state().DailyLevelStarted) return;
  const bool taken = Taken();
  Show(CloseImage, taken);
  Show(NotImage, !taken);
  SetPlayButtonColor(taken ? engine::Color{kTakenGrey, kTakenGrey, kTakenGrey, 1} : engine::Color::White());
}

void DailyChallenge::Update() {
  const engine::LocalDateTime now = ClockOf(*this).Now();
  // Every Start has run by the first frame: the level controller knows whether it plays a daily level.
  if (const M_Level* level = M_Level::I.Get(); !playedDate_ && level && level->state().DailyLevel)
    playedDate_ = game::DailyDate(now, Day);
  SetText(Counter, CountdownToMidnight(now));
  // At the change of day the panel shows the new day's date and offer.
  if (shownDate_ && !SameDay(game::DailyDate(now, Day), *shownDate_)) {
    // ShowDate also stores the new shownDate_, so this branch runs once per change of day and not
    // on each frame.
    ShowDate();
    ShowOfferLook();
  }
}

void DailyChallenge::OnDestroy() { I.Withdraw(*this); }

// Once a daily level has started, the button only changes scene and leaves the store alone.
// Otherwise the index is stored first, as the choice and as the mark of a taken offer, so that a
// later press for the same offer stops at the check.
void DailyChallenge::DCPlayButton() {
  if (!Level().state().DailyLevelStarted) {
    const std::optional<int> index = DailyIndex();
    if (!index) return;  // no daily level
    engine::PrefStore& prefs = PrefsOf(*this);
    if (prefs.GetInt("LastDailyLevel", kNoDailyLevel) == *index) return;  // taken
    prefs.SetInt("DailyLevelNumber", *index);
    prefs.SetInt("LastDailyLevel", *index);
  }
  Level().LeaveForGameScene();
}

void DailyChallenge::unlockNextLevel() {
  if (!Shown(CloseImage)) return;
  // Worked out before anything changes, so that a refusal leaves the look, Day and the store as
  // they were.
  const std::optional<int> next = NextDayOffset(ClockOf(*this).Now(), Day);
  if (!next) {
    engine::LogWarning("the daily date cannot move on past " + IsoDate(DailyDate()) + ": the offer stays taken");
    return;
  }
  Show(CloseImage, false);
  Show(NotImage, true);  // the open look, as a new day's offer shows it
  SetPlayButtonColor(engine::Color::White());
  Day = *next;
  ShowDate();
  engine::PrefStore& prefs = PrefsOf(*this);
  prefs.SetInt("DailyLevelNumber", kNoDailyLevel);
  // Clearing the mark is needed as well as moving Day: in a list of one level the next day's index
  // is again 0 and would still count as taken.
  prefs.SetInt("LastDailyLevel", kNoDailyLevel);
  prefs.SetInt("Day", Day);
}

void DailyChallenge::ShowBackdrop(bool on) {
  ScreenOwner* screens = Screens.Get();
  if (!screens) {
    Show(PopUpBlackBackGround, on);
  } else if (on) {
    screens->OpenPopup(kPopUpName);
  } else if (screens->openPopup() == kPopUpName) {
    screens->ClosePopup();
  }
}

void DailyChallenge::PopUpAnim(bool active) {
  if (active) {
    if (Shown(CloseImage)) return;
    ShowBackdrop(true);
    if (Panel && TargetCenter) {
      engine::TweenManager& tweens = engine::Tweens(*this);
      tweens.LocalMove(Panel->transform(), TargetCenter->transform().localPosition(), 0);
      tweens.Scale(Panel->transform(), 0.4f, 0);
    }
    Show(Cross, true);
    PopUpActive = true;
  } else {
    Park();
  }
}

void DailyChallenge::Park() {
  // Not active first: closing the backdrop tells the owner's listeners, this one included.
  PopUpActive = false;
  // With PopUpActive still set, the listener registered in Start would call Park again from inside
  // this call.
  ShowBackdrop(false);
  if (Panel && TargetRight) {
    engine::TweenManager& tweens = engine::Tweens(*this);
    tweens.LocalMove(Panel->transform(), TargetRight->transform().localPosition(), 1);
    tweens.Scale(Panel->transform(), 0.39f, 1);
  }
  Show(Cross, false);
}

// playedDate_ stays the same through midnight and unlockNextLevel; the current daily date stands
// in only when Update has not seen a daily level.
void DailyChallenge::JsonPlayedDaySave() { PlayedDaysFile(services().data).Append(playedDate_.value_or(DailyDate())); }

DailySave DailyChallenge::Json_Load() const { return PlayedDaysFile(services().data).Load(); }

}  // namespace game
