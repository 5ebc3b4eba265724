// CalendarSystem: drawing a month, paging, the today control and reading the played-days file.
#include "game/daily/calendar_system.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/rules/calendar_layout.hpp"
#include "game/daily/rules/daily_date.hpp"
#include "game/daily/rules/played_days_file.hpp"

namespace game {
namespace {

// Child positions inside every day slot. kPlayedMarker is the highest, and ReadShown relies on
// that when it checks a slot's child count.
constexpr int kTodayMarker = 0, kBackground = 1, kDayText = 2, kPlayedMarker = 3;

engine::GameObject& ChildOf(engine::Transform& slot, int index) { return slot.GetChild(index).gameObject(); }

engine::ui::Image& BackgroundOf(engine::Transform& slot) {
  auto* image = ChildOf(slot, kBackground).GetComponent<engine::ui::Image>();
  if (!image) throw std::logic_error("day slot " + slot.gameObject().name() + " has no background image");
  return *image;
}

}  // namespace

engine::LocalDateTime CalendarSystem::Now() const { return services().clock.Now(); }

engine::Transform& CalendarSystem::Slots() const {
  if (!SlotLayer) throw std::logic_error("the calendar has no slot layer");
  engine::Transform& layer = SlotLayer->transform();
  // Checked before any drawing, so a layer with too few slots fails with a clear message, not in
  // the middle of a month.
  if (layer.childCount() < kMinSlots)
    throw std::logic_error("the calendar has " + std::to_string(layer.childCount()) + " day slots; a month needs " +
                           std::to_string(kMinSlots));
  return layer;
}

void CalendarSystem::Start() {
  CurrentDay = Now();
  ShowMonthName();
  CelendarSetter();
}

void CalendarSystem::ShowMonthName() {
  // Months run from 1 to 12 and the names from index 0, so March (3) reads entry 2. A list that is
  // too short throws.
  if (MonthName) MonthName->SetText(MonthNames.at(static_cast<std::size_t>(CurrentDay.month - 1)));
  if (YearName) YearName->SetText(std::to_string(CurrentDay.year));
}

bool CalendarSystem::ShowingMonthOf(const engine::LocalDateTime& day) const {
  return CurrentDay.year == day.year && CurrentDay.month == day.month;
}

// Redraws when the date changes while the calendar is open. If it shows March as 31 March turns
// into 1 April, it moves on to April; if it was paged to May, it stays there and only the marks
// are redrawn.
void CalendarSystem::Update() {
  if (!drawnToday_) return;  // not drawn yet
  const engine::LocalDateTime now = Now();
  if (SameDay(now, *drawnToday_)) return;
  // The view that showed today's month follows today into the next one.
  if (ShowingMonthOf(*drawnToday_)) CurrentDay = now;
  ResetSlots();
  ShowMonthName();
  CelendarSetter();
  if (TodayButtonObject) TodayButtonObject->SetActive(!ShowingMonthOf(now));
}

// Draws the month of CurrentDay into the slots. It only switches slots and marks on and never off,
// so a redraw must call ResetSlots first or the previous month's marks would remain.
void CalendarSystem::CelendarSetter() {
  engine::Transform& layer = Slots();
  const MonthLayout month = LayOutMonth(CurrentDay.year, CurrentDay.month);
  const engine::LocalDateTime today = Now();
  // Update compares the clock with this date, and does nothing until it is set here.
  drawnToday_ = today;
  const bool currentMonth = ShowingMonthOf(today);
  // Must come before the loop, which looks up each day in the keys loaded here.
  CheckDateSave();
  for (int d = 1; d <= month.days; ++d) {
    engine::Transform& slot = layer.GetChild(month.SlotOf(d));
    slot.gameObject().SetActive(true);
    if (auto* text = ChildOf(slot, kDayText).GetComponent<engine::ui::Text>()) text->SetText(std::to_string(d));
    // The key is built from day, month and year in the same order as in CheckDateSave; a different
    // order on one side would make the lookups miss.
    if (CheckDateForPlayedData(DateKey(d, CurrentDay.month, CurrentDay.year)))
      ChildOf(slot, kPlayedMarker).SetActive(true);
    if (currentMonth && d == today.day) ChildOf(slot, kTodayMarker).SetActive(true);
    if (IsPastDay(CurrentDay.year, CurrentDay.month, d, today)) BackgroundOf(slot).SetColor(CloseColor);
  }
}

void CalendarSystem::CheckDateSave() {
  const PlayedDaysFile file(services().data);
  // The file changes only with a win: paging reads it again only when its stamp moved.
  const std::optional<PlayedDaysFile::Stamp> stamp = file.CurrentStamp();
  // read_ is needed beside the stamp because the stamp is optional: an absent one would equal the
  // initial readStamp_ and the first read would be skipped.
  if (read_ && stamp == readStamp_) return;
  read_ = true;
  // The stamp is stored before loading, so a file that fails to load is reported once and not
  // tried again until its stamp changes.
  readStamp_ = stamp;
  // Cleared before the load, so that a failure leaves no played days from the earlier read.
  PlayedDatesSaveList.clear();
  playedKeys_.clear();
  DailySave save;
  try {
    save = file.Load();
  } catch (const std::exception& e) {
    // Shown as no played day; the file stays as it is (the next win keeps it aside).
    engine::LogError("the calendar shows no played day: " + services().data.PathOf(PlayedDaysFile::kFileName).string() +
                     ": " + e.what());
    return;
  }
  for (std::size_t i = 0; i < save.size(); ++i)
    PlayedDatesSaveList.push_back(DateKey(save.PlayedDay.at(i), save.PlayedMonth.at(i), save.PlayedYear.at(i)));
  // The set serves the lookup made for each day drawn; the list keeps the order of the file.
  playedKeys_.insert(PlayedDatesSaveList.begin(), PlayedDatesSaveList.end());
}

bool CalendarSystem::CheckDateForPlayedData(const std::string& date) const { return playedKeys_.contains(date); }

// Covers every slot of the layer, not just those of the month shown, since the next month may
// start in another slot and have fewer days.
void CalendarSystem::ResetSlots() {
  for (engine::Transform* slot : Slots().children()) {
    slot->gameObject().SetActive(false);
    ChildOf(*slot, kTodayMarker).SetActive(false);
    ChildOf(*slot, kPlayedMarker).SetActive(false);
    BackgroundOf(*slot).SetColor(NormalColor);
  }
}

// Pages by a signed number of months. CurrentDay changes first because the name, the slots and the
// today button are all worked out from it; the button shows only while another month is in view.
void CalendarSystem::MoveMonth(int months) {
  CurrentDay = AddMonths(CurrentDay, months);
  ResetSlots();
  ShowMonthName();
  CelendarSetter();
  if (TodayButtonObject) TodayButtonObject->SetActive(!ShowingMonthOf(Now()));
}

void CalendarSystem::RightButton() { MoveMonth(1); }
void CalendarSystem::LeftButton() { MoveMonth(-1); }

void CalendarSystem::TodayButton() {
  CurrentDay = Now();
  ResetSlots();
  ShowMonthName();
  CelendarSetter();
}

// Reads the state back from the slot objects themselves, not from CurrentDay or the save, so it
// reports what is really drawn. Without a slot layer the result is empty.
CalendarSystem::Shown CalendarSystem::ReadShown() const {
  Shown shown;
  if (!SlotLayer) return shown;
  for (engine::Transform* slot : SlotLayer->transform().children()) {
    // Hidden slots can hold text from an earlier month, and a slot with too few children has no
    // markers to read.
    if (!slot->gameObject().activeSelf() || slot->childCount() <= kPlayedMarker) continue;
    const auto* text = ChildOf(*slot, kDayText).GetComponent<engine::ui::Text>();
    if (!text) continue;
    int day = 0;
    try {
      day = std::stoi(text->text());
    } catch (const std::exception&) {
      // Text that does not start with a number, or one too large for int, leaves the slot out.
      continue;
    }
    if (ChildOf(*slot, kTodayMarker).activeSelf()) shown.today = day;
    if (ChildOf(*slot, kPlayedMarker).activeSelf()) shown.played.push_back(day);
    if (const auto* bg = ChildOf(*slot, kBackground).GetComponent<engine::ui::Image>(); bg && bg->color() == CloseColor)
      shown.past.push_back(day);
  }
  // Slots are visited in child order, so sorting makes the day lists ascending however the layout
  // places them.
  std::sort(shown.played.begin(), shown.played.end());
  std::sort(shown.past.begin(), shown.past.end());
  return shown;
}

}  // namespace game
