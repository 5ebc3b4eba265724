// The typed-text helpers live with the rest of the UTF-8 helpers in the core.
#pragma once

#include "engine/core/utf8.hpp"

namespace engine::ui {

using engine::CodePointCount;
using engine::PopCodePoint;
using engine::SanitizeTyped;
using engine::TruncateCodePoints;

}  // namespace engine::ui
