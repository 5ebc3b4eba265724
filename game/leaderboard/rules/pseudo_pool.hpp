// PseudoPool and RandomizePseudo: the rival names and the pick of one by length.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/leaderboard/rules/utf16_length.hpp"

namespace game {

struct PseudoPool {
  std::vector<std::string> _strings;

  /// A random name longer than _minCharacterCount and, unless _maxCharacterCount is -1, shorter
  /// than _maxCharacterCount (both strict); lengths in UTF-16 code units. Names are drawn without
  /// replacement from the global generator, so each fitting name is equally likely. Empty, with
  /// a warning, when the bounds contradict each other or no name fits.
  std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
  /// Removes the names of fewer than minLength UTF-16 units, keeping the order of the rest; how many went.
  std::size_t DropNamesShorterThan(int minLength);
};

class RandomizePseudo {
 public:
  /// Empty without a warning when there is no pool or it holds no names.
  static std::string GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount);
};

}  // namespace game
