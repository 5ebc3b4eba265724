// UTF-8 helpers: making outside text valid before it reaches a JSON writer or a log line, and the
// character-level edits of typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every malformed sequence (a stray byte, an overlong form, a surrogate, anything above U+10FFFF,
/// a sequence cut short) becomes U+FFFD; well-formed text comes back unchanged. Text from files,
/// scripts, names and stored values passes through here before any JSON writer, which would
/// otherwise refuse the whole document.
std::string MakeValidUtf8(std::string_view bytes);
/// At most `maxChars` characters of `bytes`, valid UTF-8, control characters shown as U+FFFD, and
/// "..." when something was cut: for quoting a line or a name of outside text in an error line.
std::string Excerpt(std::string_view bytes, std::size_t maxChars = 80);

/// Keeps only well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) and
/// drops control characters (C0, DEL, C1), so typed text never carries line breaks, escapes or
/// broken sequences into labels and saved values.
std::string SanitizeTyped(std::string_view utf8);
/// Characters (code points), counted by their lead bytes.
std::size_t CodePointCount(std::string_view utf8);
/// The first `count` characters.
std::string TruncateCodePoints(std::string_view utf8, std::size_t count);
/// The characters of well-formed sequences, in order; malformed bytes give none.
std::vector<char32_t> CodePoints(std::string_view utf8);
/// Removes the last character, whole; a stray continuation byte goes on its own.
void PopCodePoint(std::string& utf8);

}  // namespace engine
