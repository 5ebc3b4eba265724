// The game's sounds as recipes: each renders one finished (faded, normalised) signal, the same every run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundsynth/signal.hpp"

namespace soundsynth {

struct SoundRecipe {
  std::string fileName;  // "Open_1.wav"; variants of one effect are "<Name>_<k>.wav"
  std::function<Signal()> render;
};

/// "Open_1…3", "Close_1…3", "Flip_1…3", "Bomb", "Zort", the tap notes "1" … "12", and the interface
/// sounds "Button", "Success", "Fail" and "Rank_1…3".
std::vector<SoundRecipe> AllSounds();

}  // namespace soundsynth
