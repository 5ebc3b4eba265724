// The calendar pop-up: a month of day slots under the month's name, paging and the today control.
#include <string>

#include "engine/core/required.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/calendar_system.hpp"
#include "game/scenes/content/daily_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/daily_parts.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

constexpr Vec2 kCardSize{960, 1300};
// Six rows cover the longest case: 31 days starting in the last column take 6 + 31 = 37 slots,
// five full rows and two slots of a sixth.
constexpr int kRows = 6, kColumns = 7;
constexpr float kPitch = 126;
constexpr Vec2 kSlotSize{116, 116};
// The backgrounds of today and days to come, and of days already past.
const engine::Color kNormalColor{1, 1, 1, 0.14f};
const engine::Color kCloseColor{1, 1, 1, 0.04f};

// Counts row by row from the top left, relative to the layer's centre; 3 and 2.5 are the middle
// column and row. Slot 0 lies at (-378, 315), slot 10 (row 1, column 3) at (0, 189), slot 41 at
// (378, -315).
Vec2 SlotPosition(int index) {
  const int row = index / kColumns, column = index % kColumns;
  return {(static_cast<float>(column) - 3) * kPitch, (2.5f - static_cast<float>(row)) * kPitch};
}

/// One day slot: 0 today marker, 1 background, 2 day number, 3 played marker; all hidden.
void BuildSlot(engine::Scene& s, Transform& layer, int index) {
  engine::GameObject& slot = UiNode(s, layer, "Slot" + std::to_string(index), Centre(SlotPosition(index), kSlotSize));
  Transform& t = slot.transform();
  // Made before the background so that it lies behind it and reaches 8 units beyond it on each
  // side. At 122 it is wider than the slot but still under the pitch of 126, so neighbouring
  // markers don't touch.
  auto& today = UiPicture(s, t, "TodayMarker", Centre({0, 0}, {122, 122}), kGold, art::Panel({122, 122}, 34));
  UiPicture(s, t, "Background", Centre({0, 0}, {106, 106}), kNormalColor, art::Panel({106, 106}, 28));
  UiLabel(s, t, "Day", Centre({0, 2}, {106, 80}), "", kTypeLabel, kInk, TextAlign::Center, true);
  auto& played = UiPicture(s, t, "PlayedMarker", Centre({38, 38}, {50, 50}), kMint, art::Disc());
  // A child of the marker, not of the slot: it shows and hides with the marker and leaves the
  // slot's child order at four.
  UiPicture(s, played.transform(), "Check", Centre({0, 0}, {36, 36}), kCardDeep, art::IconSprite(art::Icon::Check));
  today.gameObject().SetActive(false);
  played.gameObject().SetActive(false);
  slot.SetActive(false);
}

void BuildHeader(engine::Scene& s, Transform& card, CalendarSystem& calendar, const GameContent& c) {
  // The buttons capture this handle, not the reference, so a press after the controller is gone
  // does nothing.
  engine::Ref<CalendarSystem> cal = calendar.ref<CalendarSystem>();
  auto& left = UiButton(s, card, "CalendarLeftButton", Centre({-350, 515}, {112, 112}), "",
                        engine::Color{1, 1, 1, 0.10f}, art::Disc(), [cal] {
                          if (cal) cal->LeftButton();
                        });
  UiPicture(s, left.transform(), "Icon", Centre({0, 0}, {64, 64}), kInk, c.chevronLeftSprite);
  auto& right = UiButton(s, card, "CalendarRightButton", Centre({350, 515}, {112, 112}), "",
                         engine::Color{1, 1, 1, 0.10f}, art::Disc(), [cal] {
                           if (cal) cal->RightButton();
                         });
  UiPicture(s, right.transform(), "Icon", Centre({0, 0}, {64, 64}), kInk, c.chevronRightSprite);
  // Month and year start blank; the controller gets handles to both labels at the end of this
  // function.
  auto& month =
      UiLabel(s, card, "MonthName", Centre({0, 540}, {560, 80}), "", kTypeHeading, kInk, TextAlign::Center, true);
  auto& year =
      UiLabel(s, card, "YearName", Centre({0, 482}, {560, 50}), "", kTypeBody, kSoftInk, TextAlign::Center, true);
  // Sunday comes first, and the x formula is that of SlotPosition, so each name stands over its
  // column. A change to the pitch or the column order has to reach both.
  const char* weekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int i = 0; i < kColumns; ++i)
    UiLabel(s, card, std::string("Weekday") + weekdays[i],
            Centre({(static_cast<float>(i) - 3) * kPitch, 405}, {120, 50}), weekdays[i], kTypeCaption, kFaintInk,
            TextAlign::Center, true);
  calendar.MonthName = month.ref<engine::ui::Text>();
  calendar.YearName = year.ref<engine::ui::Text>();
}

/// What the two markers mean.
void BuildLegend(engine::Scene& s, Transform& card) {
  // Repeats the colours and shapes of the slot markers at a smaller size; restyle them together.
  auto& played = UiPicture(s, card, "LegendPlayed", Centre({-300, -580}, {44, 44}), kMint, art::Disc());
  UiPicture(s, played.transform(), "Check", Centre({0, 0}, {32, 32}), kCardDeep, art::IconSprite(art::Icon::Check));
  // The pivot is on the text's left edge, so it starts at x = -265, 13 units right of the disc,
  // which ends at -300 + 22 = -278.
  UiLabel(s, card, "LegendPlayedText", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-265, -580}, {300, 50}},
          "daily level won", kTypeSmall, kSoftInk, TextAlign::Left);
  UiPicture(s, card, "LegendToday", Centre({90, -580}, {44, 44}), kGold, art::Panel({44, 44}, 12));
  UiLabel(s, card, "LegendTodayText", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {125, -580}, {200, 50}}, "today",
          kTypeSmall, kSoftInk, TextAlign::Left);
}

}  // namespace

void BuildCalendarPopUp(InterfaceBuild& b, Transform& root) {
  engine::Scene& s = b.scene;
  // BuildDailyControllers sets b.calendar, so it has to run before this builder.
  CalendarSystem& calendar = engine::Required(b.calendar, "calendar");
  engine::Ref<CalendarSystem> cal = calendar.ref<CalendarSystem>();
  engine::Ref<ScreenOwner> screens = b.screens.ref<ScreenOwner>();
  // Shared by the backdrop and the cross, so both ways out go through the screen owner.
  auto close = [screens] {
    if (screens) screens->ClosePopup();
  };
  // Fills the root and is made before the card, so it lies beneath it and takes the taps beside
  // it.
  UiButton(s, root, "CalendarBackGround", Placement::Fill(), "", engine::Color{0.03f, 0.04f, 0.08f, 0.78f}, nullptr,
           close);
  auto& card = UiCard(s, root, "CalendarCard", Centre({0, -40}, kCardSize), kCard, 64);
  // Stops taps on bare parts of the card from reaching the backdrop and closing the pop-up.
  card.SetRaycastTarget(true);
  Transform& c = card.transform();
  BuildHeader(s, c, calendar, b.content);

  // 882 by 756 units, which leaves 39 on either side of the 960 wide card. The layer holds nothing
  // but slots, so a slot's child index equals its number.
  engine::GameObject& layer = UiNode(s, c, "SlotLayer", Centre({0, -10}, {kColumns * kPitch, kRows * kPitch}));
  // As many slots as a month can use: the last row's later days are never shown.
  for (int i = 0; i < CalendarSystem::kMinSlots; ++i) BuildSlot(s, layer.transform(), i);

  auto& today = UiFaceButton(s, c, "TodayButtonObject", Centre({0, -455}, {320, 100}), "TODAY", kSky,
                             b.content.todaySprite, [cal] {
                               if (cal) cal->TodayButton();
                             });
  // Starts hidden; the controller receives its handle below.
  today.gameObject().SetActive(false);
  BuildLegend(s, c);

  // Sits on the card's top right corner: with a half size of 56 it reaches 496 and 681, past the
  // card's edges at 480 and 650.
  auto& cross = UiButton(s, c, "CalendarCross", Centre({440, 625}, {112, 112}), "", kCardDeep, art::Disc(), close);
  UiPicture(s, cross.transform(), "Icon", Centre({0, 0}, {64, 64}), kInk, b.content.crossSprite);

  // The slots are already in place when the controller receives their layer. NormalColor is the
  // same constant the slot backgrounds were built with.
  calendar.SlotLayer = layer.ref();
  calendar.TodayButtonObject = today.gameObject().ref();
  calendar.NormalColor = kNormalColor;
  calendar.CloseColor = kCloseColor;
}

}  // namespace game
