// The files the sequence drew at random for the last levels won, by level number, so that a
// level played again from the home path is the one the player had (see LevelChoice::drawn).
#pragma once

#include <optional>
#include <string>

namespace game {

inline constexpr const char* kDrawnLevelsKey = "DrawnLevels";
/// More than the home path shows passed levels.
inline constexpr int kDrawnLevelsKept = 16;

/// `record` with level `number` drawn as `name`: one "number:name" line each, newest last, an
/// earlier line of that number dropped, the oldest past kDrawnLevelsKept dropped. Level names
/// hold no colon and no line break; lines that do not read as a number and a name are dropped.
std::string RecordDrawnLevel(const std::string& record, int number, const std::string& name);
/// The file recorded for level `number`, if any.
std::optional<std::string> DrawnLevelAt(const std::string& record, int number);

}  // namespace game
