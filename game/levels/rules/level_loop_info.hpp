// LevelLoopInfo: where each kind of level falls in the level sequence (an authored asset).
#pragma once

#include <string>
#include <tuple>

#include "engine/store/json_record.hpp"

namespace game {

/// Starts are 1-based slot numbers, spacings in levels. A kind with a spacing of 0 or less
/// has no slots.
struct LevelLoopInfo {
  int ToGoMainMenuLevelNumber;
  int BonusLevelStart;
  int BonusLevelPerLength;
  int NormalLevelTutorialStart;  // not read
  int NormalLevelTutorialAmount;
  int UnlockLevelStart;
  int UnlockLevelPerLength;
  int UcgenKareLevelStart;  // triangle-and-square levels
  int UcgenKareLevelPerLength;
  int BombLevelStart;
  int BombLevelPerLength;
  int HardLevelStart;
  int HardLevelPerLength;
  int MultiLevelStart;
  int MultiLevelPerLength;

  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("ToGoMainMenuLevelNumber", &LevelLoopInfo::ToGoMainMenuLevelNumber),
                      engine::JsonField("BonusLevelStart", &LevelLoopInfo::BonusLevelStart),
                      engine::JsonField("BonusLevelPerLength", &LevelLoopInfo::BonusLevelPerLength),
                      engine::JsonField("NormalLevelTutorialStart", &LevelLoopInfo::NormalLevelTutorialStart),
                      engine::JsonField("NormalLevelTutorialAmount", &LevelLoopInfo::NormalLevelTutorialAmount),
                      engine::JsonField("UnlockLevelStart", &LevelLoopInfo::UnlockLevelStart),
                      engine::JsonField("UnlockLevelPerLength", &LevelLoopInfo::UnlockLevelPerLength),
                      engine::JsonField("UcgenKareLevelStart", &LevelLoopInfo::UcgenKareLevelStart),
                      engine::JsonField("UcgenKareLevelPerLength", &LevelLoopInfo::UcgenKareLevelPerLength),
                      engine::JsonField("BombLevelStart", &LevelLoopInfo::BombLevelStart),
                      engine::JsonField("BombLevelPerLength", &LevelLoopInfo::BombLevelPerLength),
                      engine::JsonField("HardLevelStart", &LevelLoopInfo::HardLevelStart),
                      engine::JsonField("HardLevelPerLength", &LevelLoopInfo::HardLevelPerLength),
                      engine::JsonField("MultiLevelStart", &LevelLoopInfo::MultiLevelStart),
                      engine::JsonField("MultiLevelPerLength", &LevelLoopInfo::MultiLevelPerLength));
};

/// Where every field of `loop` may lie: far past any sequence, and near enough to zero that the
/// slot arithmetic with a level counter stays inside an int.
inline constexpr int kMaxLoopValue = 1'000'000'000;
/// `loop` with every field held inside [-kMaxLoopValue, kMaxLoopValue]; each field moved is
/// reported on the warning log, naming `source` and the field.
LevelLoopInfo HeldInRange(LevelLoopInfo loop, const std::string& source);

/// The slot arithmetic of one kind with start S and spacing P, for a sequence position n. Any
/// start works: a position too far from it to count is no slot.
struct KindSlots {
  int start = 0;
  int spacing = 0;
  /// n >= S - 1 and (n - S + 1) is a multiple of P.
  bool IsSlot(int n) const;
  /// (n - S + 1) / P, truncated.
  int Index(int n) const;
  /// Slots of the kind from 0 to n: 0 before the first, else Index + 1.
  int Count(int n) const;
  /// n / (S + P * L): above 0 when a list of length L is being used again.
  int Pass(int n, int listLength) const;
};

}  // namespace game
