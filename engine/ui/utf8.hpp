// UTF-8 helpers for typed text: validation, character counts and removal of the last character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

/// Keeps only well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) and
/// drops control characters (C0, DEL, C1), so typed text never carries line breaks, escapes or
/// broken sequences into labels and saved values.
std::string SanitizeTyped(std::string_view utf8);
/// Characters (code points), counted by their lead bytes.
std::size_t CodePointCount(std::string_view utf8);
/// The first `count` characters.
std::string TruncateCodePoints(std::string_view utf8, std::size_t count);
/// Removes the last character, whole; a stray continuation byte goes on its own.
void PopCodePoint(std::string& utf8);

}  // namespace engine::ui
