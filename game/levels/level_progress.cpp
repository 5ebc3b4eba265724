// LevelProgress: which numbers the strip shows and which markers it lights.
#include "game/levels/level_progress.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"

namespace game {
namespace {

/// A kind with start s and spacing p holds x when x >= s and x - s is a multiple of p. In 64
/// bits, so no authored value can overflow; a spacing of 0 holds the start alone.
bool InKind(int x, int start, int per) {
  if (x < start) return false;
  const std::int64_t d = std::int64_t{x} - start;
  return per == 0 ? d == 0 : d % per == 0;
}

}  // namespace

Published<LevelProgress> LevelProgress::I;

StripMarks StripMarksFor(int shown, bool normalLoopSystem, const LevelLoopInfo& loop) {
  StripMarks m;
  const int b = shown;
  if (normalLoopSystem) {
    m.bomb = b == 27 || InKind(b, loop.BombLevelStart, loop.BombLevelPerLength);
    m.hard = InKind(b, loop.HardLevelStart, loop.HardLevelPerLength);
    m.bonus = InKind(b, loop.BonusLevelStart, loop.BonusLevelPerLength);
    m.multi = InKind(b, loop.MultiLevelStart, loop.MultiLevelPerLength);
    m.unlock = InKind(b, loop.UnlockLevelStart, loop.UnlockLevelPerLength);
    return m;
  }
  if (b == 34) {
    m.bomb = true;
  } else if (b == 1) {
    m.bonus = true;
  } else if ((b - 2) % 6 == 0) {
    m.bonus = true;
    return m;
  }
  // The position among the levels that are not bonus levels.
  const int k = (b - 2) - (b - 2) / 6;
  if (InKind(k, loop.BombLevelStart, loop.BombLevelPerLength)) m.bomb = true;
  if (InKind(k, loop.HardLevelStart, loop.HardLevelPerLength)) m.hard = true;
  m.multi = InKind(k, loop.MultiLevelStart, loop.MultiLevelPerLength);
  m.unlock = InKind(k, loop.UnlockLevelStart, loop.UnlockLevelPerLength);
  return m;
}

void LevelProgress::Awake() { I.Publish(*this); }

void LevelProgress::OnDestroy() { I.Withdraw(*this); }

void LevelProgress::SetBar(int levelNumber) {
  const M_Level* level = M_Level::I.Get();
  if (!level) throw std::logic_error("the progress strip needs the level controller");
  const int first = kSlots * (levelNumber / kSlots) + 1;
  for (int i = 0; i < kSlots; ++i) {
    engine::ui::Text* text = LevelTexts.at(static_cast<std::size_t>(i)).Get();
    if (text) text->SetText(std::to_string(first + i));
  }
  engine::Transform& current = transform().GetChild(levelNumber % kSlots);
  current.GetChild(kCurrentMarker).gameObject().SetActive(true);
  current.GetChild(kCurrentMarker2).gameObject().SetActive(true);
  for (int i = 0; i < kSlots; ++i) {
    const StripMarks m = StripMarksFor(first + i, level->setup().NormalLoopSystem, level->setup().levelLoopInfo);
    engine::Transform& slot = transform().GetChild(i);
    if (m.bomb) slot.GetChild(kBombMarker).gameObject().SetActive(true);
    if (m.hard) slot.GetChild(kHardMarker).gameObject().SetActive(true);
    if (m.bonus) slot.GetChild(kBonusMarker).gameObject().SetActive(true);
    if (m.multi) slot.GetChild(kMultiMarker).gameObject().SetActive(true);
    if (m.unlock) slot.GetChild(kUnlockMarker).gameObject().SetActive(true);
  }
}

}  // namespace game
