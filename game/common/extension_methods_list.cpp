/*
 * Writes the error messages for the list templates, which call these functions and return before
 * changing the list. Being outside the templates, they keep the log header out of the code that
 * includes the class.
 */
#include "game/common/extension_methods_list.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace game {

void ExtensionMethodsList::ReportSwapNull() { engine::LogError("Can't swap indexes, the list is null"); }

// An index equal to the length is reported too, so index 3 in a list of three reads "3 > 3".
void ExtensionMethodsList::ReportSwapRange(int largest, std::int64_t length) {
  engine::LogError("Can't swap indexes, the list is out of range : " + std::to_string(largest) + " > " +
                   std::to_string(length));
}

void ExtensionMethodsList::ReportShuffleNull() { engine::LogError("Can't shuffle, the list is null"); }

void ExtensionMethodsList::ReportShiftNull() { engine::LogError("Can't shift, the list is null"); }

void ExtensionMethodsList::ReportShiftTooShort() {
  engine::LogError("Can't shift, the list does not have enough elements");
}

void ExtensionMethodsList::ReportSwapRangeNull() { engine::LogError("Can't swap index range, the list is null"); }

// Here largest is the highest of the four range ends.
void ExtensionMethodsList::ReportSwapRangeRange(int largest, std::int64_t length) {
  engine::LogError("Can't swap index range, the list is out of range : " + std::to_string(largest) + " > " +
                   std::to_string(length));
}

void ExtensionMethodsList::ReportSwapRangeOverlap() { engine::LogError("Can't swap index range, the ranges overlap"); }

}  // namespace game
