// CalendarSystem: one month of day slots with today, past days and the days whose daily level was won.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/local_clock.hpp"
#include "game/daily/rules/played_days_file.hpp"

namespace engine::ui {
class Text;
}

namespace game {

class CalendarSystem : public engine::Component {
 public:
  // Authored. Each child of SlotLayer is one day slot, row by row from Sunday, at least 37 of
  // them; a slot's children are 0 today marker, 1 background image, 2 day text, 3 played marker.
  // Slots and markers are authored hidden and backgrounds in NormalColor.
  engine::Ref<engine::GameObject> SlotLayer;
  engine::Ref<engine::ui::Text> MonthName;
  engine::Ref<engine::ui::Text> YearName;  // the displayed year, beside the month
  std::array<std::string, 12> MonthNames{};
  engine::Ref<engine::GameObject> TodayButtonObject;
  engine::Color NormalColor = engine::Color::White();
  engine::Color CloseColor = engine::Color::White();

  // Kept at run time.
  engine::LocalDateTime CurrentDay;
  std::vector<std::string> PlayedDatesSaveList;

  static constexpr int kMinSlots = 37;

  void RightButton();
  void LeftButton();
  void TodayButton();
  /// Draws the month of CurrentDay into the slots.
  void CelendarSetter();
  /// Rebuilds PlayedDatesSaveList from the played-days file when the file has changed since it
  /// was last read (or was never read). A broken file gives no played day and one error line
  /// naming the file and the fault; it is left as it is.
  void CheckDateSave();
  bool CheckDateForPlayedData(const std::string& date) const;

  /// What the slots show now, read back from them: the day with the today marker, the days
  /// with the played marker and the days drawn in CloseColor, each ascending.
  struct Shown {
    std::optional<int> today;
    std::vector<int> played;
    std::vector<int> past;
  };
  Shown ReadShown() const;

 protected:
  void Start() override;
  /// At the change of day: today's marker, the past days and the displayed month move on.
  void Update() override;

 private:
  void MoveMonth(int months);
  void ResetSlots();
  void ShowMonthName();
  bool ShowingMonthOf(const engine::LocalDateTime& day) const;
  engine::LocalDateTime Now() const;
  engine::Transform& Slots() const;

  std::optional<engine::LocalDateTime> drawnToday_;  // the today of the last drawing
  bool read_ = false;
  std::optional<PlayedDaysFile::Stamp> readStamp_;  // the file's stamp at the last read
  std::unordered_set<std::string> playedKeys_;      // PlayedDatesSaveList, for look-ups
};

}  // namespace game
