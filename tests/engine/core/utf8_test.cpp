// Making outside text valid UTF-8, and short excerpts of it for error lines.
#include "engine/core/utf8.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

// A std::string, not a char pointer, so that "a" + kR + "z" in the tables concatenates.
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8Test, MalformedSequencesBecomeReplacementCharacters) {
  struct Case {
    const char* label;
    std::string in;
    std::string out;
  };
  // Each rejected byte yields its own replacement: the cut-off E2 82 gives two and the three-byte
  // surrogate gives three.
  const Case cases[] = {
      {"plain", "Level12", "Level12"},
      {"well-formed multibyte", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x99\x82", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x99\x82"},
      {"stray continuation", "a\x80z", "a" + kR + "z"},
      {"lone lead byte at the end", "ab\xE2\x82", "ab" + kR + kR},
      {"overlong slash", "\xC0\xAF", kR + kR},
      {"surrogate", "\xED\xA0\x80", kR + kR + kR},
      {"above U+10FFFF", "\xF4\x90\x80\x80", kR + kR + kR + kR},
      {"0xFF", "\xFF", kR},
      {"NUL is valid UTF-8", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string out = MakeValidUtf8(c.in);
    EXPECT_EQ(out, c.out);
    // dump() throws on invalid UTF-8 by default, so the JSON library checks the result
    // independently.
    EXPECT_NO_THROW((void)nlohmann::json(out).dump());
  }
}

TEST(Utf8Test, ExcerptsAreShortValidAndOnOneLine) {
  EXPECT_EQ(Excerpt("tap 0 1 2"), "tap 0 1 2");
  // The limit leaves out the dots: ten x's plus "..." make 13 bytes.
  EXPECT_EQ(Excerpt(std::string(1'000'000, 'x'), 10), "xxxxxxxxxx...");
  // The limit counts characters, not bytes: two of the three two-byte characters survive.
  EXPECT_EQ(Excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
  EXPECT_EQ(Excerpt("a\nb\x80", 10), "a" + kR + "b" + kR);
  EXPECT_EQ(Excerpt("", 10), "");
}

}  // namespace
}  // namespace engine
