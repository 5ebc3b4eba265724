// PseudoPool and RandomizePseudo: the rival names and the pick of one by length.
#pragma once

#include <string>
#include <vector>

namespace game {

struct PseudoPool {
  std::vector<std::string> _strings;

  /// A random name longer than _minCharacterCount and, unless _maxCharacterCount is -1, shorter
  /// than _maxCharacterCount (both strict); lengths in UTF-16 code units. Names are drawn without
  /// replacement from the global generator, so each fitting name is equally likely. Empty, with
  /// a warning, when the bounds contradict each other or no name fits.
  std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount) const;
};

class RandomizePseudo {
 public:
  /// Empty without a warning when there is no pool or it holds no names.
  static std::string GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount);
};

/// The length of a UTF-8 text in UTF-16 code units (characters beyond the basic plane count two).
int Utf16Length(const std::string& utf8);

}  // namespace game
