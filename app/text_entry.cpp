/*
 * Carries out typing into the focused field, checking focus before any text is fed, and cuts the
 * typed text out of a script line.
 */
#include "app/text_entry.hpp"

#include <stdexcept>

#include "engine/ui/ui_system.hpp"

namespace app {

void TypeIntoFocusedField(engine::Runtime& runtime, const std::string& text) {
  if (!runtime.ui().wantsTextInput()) throw std::runtime_error("no input field is focused (click one first)");
  runtime.input().FeedText(text);
  runtime.Frame(engine::Time::kFixedDeltaTime);
}

std::string TypedTextOf(const std::string& line) {
  std::string rest = line.substr(0, line.find('#'));
  const auto at = rest.find("type");
  // A "type" that stands only after the '#' is already gone here, so such a line gives an empty
  // text.
  rest = at == std::string::npos ? std::string() : rest.substr(at + 4);
  if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.erase(0, 1);
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  return rest;
}

}  // namespace app
