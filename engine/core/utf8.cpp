// UTF-8 helpers: validation with replacement, excerpts, typed-text edits.
#include "engine/core/utf8.hpp"

namespace engine {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at s[i] and its code point; 0 when malformed.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F); }

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Calls `emit(sequence, cp)` for each well-formed character and `emit({}, 0)` for each byte that
// starts no well-formed sequence, while `more()` holds. Returns where it stopped.
template <class Emit, class More>
std::size_t Walk(std::string_view s, Emit&& emit, More&& more) {
  std::size_t i = 0;
  while (i < s.size() && more()) {
    char32_t cp = 0;
    const std::size_t n = Decode(s, i, cp);
    emit(n == 0 ? std::string_view() : s.substr(i, n), cp);
    i += n == 0 ? 1 : n;
  }
  return i;
}

constexpr auto kAll = [] { return true; };

}  // namespace

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  Walk(
      s,
      [&](std::string_view seq, char32_t cp) {
        if (!seq.empty()) out.push_back(cp);
      },
      kAll);
  return out;
}

std::string MakeValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  Walk(
      s, [&](std::string_view seq, char32_t) { out += seq.empty() ? kReplacement : seq; }, kAll);
  return out;
}

std::string Excerpt(std::string_view s, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0;
  const std::size_t stop = Walk(
      s,
      [&](std::string_view seq, char32_t cp) {
        out += seq.empty() || IsControl(cp) ? kReplacement : seq;
        ++chars;
      },
      [&] { return chars < maxChars; });
  if (stop < s.size()) out += "...";
  return out;
}

std::string SanitizeTyped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  Walk(
      s,
      [&](std::string_view seq, char32_t cp) {
        if (!seq.empty() && !IsControl(cp)) out += seq;
      },
      kAll);
  return out;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string TruncateCodePoints(std::string_view s, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    if (seen == count) return std::string(s.substr(0, i));
    ++seen;
  }
  return std::string(s);
}

void PopCodePoint(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  for (int k = 0; k < 3 && i > 0 && IsContinuation(static_cast<unsigned char>(s[i])); ++k) --i;
  // A lead byte ends the walk; anything else (a run of stray continuation bytes) goes one by one.
  if (IsContinuation(static_cast<unsigned char>(s[i]))) i = s.size() - 1;
  s.erase(i);
}

}  // namespace engine
