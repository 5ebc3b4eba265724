// How large the game frames each part's cells on a phone-sized screen, and whether the tap ray
// reaches them all.
#pragma once

#include <string>
#include <vector>

#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

/// The screen the sizes are measured on by default, a common phone in portrait (CSS pixels, which
/// is what a finger meets: the drawing buffer's pixel ratio scales board and interface alike), and
/// the smallest cell a finger hits reliably there (touch targets are asked to be 44-48 across; a
/// board cell is aimed at more carefully than a button).
inline constexpr engine::Vec2 kPhoneScreen{390, 844};
inline constexpr float kSmallestCellPx = 40;

struct FramedPart {
  float smallestPx = 0;      // the narrower side of the smallest cell's projected top face
  std::string smallestCell;  // its BlockName
  float farthest = 0;        // from the camera to the farthest corner of a cell's top face
  std::string farthestCell;
};

/// Frames the parts as the game does (`unlockable`: all at once, each part moved to its pose;
/// else one at a time, `parts.size() > 1` being a container) on `screen` with no hint card.
/// Cells whose lists are short are skipped; a part without cells gives a default entry.
std::vector<FramedPart> FrameParts(const std::vector<LevelType>& parts, const std::vector<engine::Vec3>& poses,
                                   bool unlockable, engine::Vec2 screen = kPhoneScreen);

}  // namespace game::levelkit
