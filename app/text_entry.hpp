// Typing into the focused input field, as the keyboard would: the `type` script command.
#pragma once

#include <string>

#include "engine/platform/runtime.hpp"

namespace app {

/// Feeds `text` as typed text and runs one fixed step; throws std::runtime_error when no input
/// field is focused.
void TypeIntoFocusedField(engine::Runtime& runtime, const std::string& text);

/// The text of a `type` line: everything after "type" and one blank, up to a '#'.
std::string TypedTextOf(const std::string& line);

}  // namespace app
