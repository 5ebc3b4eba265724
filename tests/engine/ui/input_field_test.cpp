/*
 * Checks typed text from raw UTF-8 bytes up to the input field that shows it. The first tests call
 * the UTF-8 helpers directly; the others drive a field as a user would, feeding text, keys and
 * taps and running a frame after them. The fixture records what the field reports, and the tests
 * compare that record with the field's own text, with what its label shows, which may add a caret,
 * and with the placeholder's state. A field must be focused, here through ui.Click, before it
 * takes any text.
 */
#include "engine/ui/input_field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "engine/ui/utf8.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace uitest {
namespace {

// Bad input is removed without a replacement character, and the good text around it is kept. ED A0
// 80 would decode to U+D800 and F4 90 80 80 to U+110000, neither of which is a valid character. Of
// an escape sequence only the control byte goes, so "[1m" stays as plain text.
TEST(Utf8, TypedTextKeepsWellFormedPrintableCharactersOnly) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Nova", "Nova"},
      {"Zoë 東京 \xF0\x9F\x98\x80", "Zoë 東京 \xF0\x9F\x98\x80"},
      {"a\nb\r\tc\x1B[1m\x7F", "abc[1m"},  // control characters and escapes
      {"x\xC2\x85y", "xy"},                // C1 control
      {"\xC0\xAF/\xE0\x80\xAF", "/"},      // overlong forms of '/'
      {"\xED\xA0\x80s", "s"},              // a surrogate
      {"\xF4\x90\x80\x80t", "t"},          // above U+10FFFF
      {"\xFF\xFEok\xE2\x82", "ok"},        // stray bytes and a cut sequence
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ui::SanitizeTyped(c.in), c.out) << c.in;
}

TEST(Utf8, CountTruncateAndPopWorkInCharacters) {
  using namespace engine::ui;
  // Five characters in 11 bytes (1 + 1 + 2 + 3 + 4), so a byte count could not pass.
  EXPECT_EQ(CodePointCount("Zoë東\xF0\x9F\x98\x80"), 5u);
  EXPECT_EQ(TruncateCodePoints("Zoë東京", 3), "Zoë");
  EXPECT_EQ(TruncateCodePoints("ab", 5), "ab");
  // Popping removes all bytes of the last character, two for "ë" and four for the emoji. An empty
  // string stays empty, and in a run of stray continuation bytes only one byte goes, so the "a"
  // before them is not swallowed.
  struct Case {
    std::string in, out;
  } pops[] = {
      {"abc", "ab"}, {"Zoë", "Zo"}, {"a\xF0\x9F\x98\x80", "a"}, {"", ""}, {"a\x80\x80\x80\x80", "a\x80\x80\x80"},
  };
  // Taken by value because PopCodePoint edits its argument in place.
  for (auto c : pops) {
    PopCodePoint(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

// Builds a field 600 x 100 units at the canvas centre, with a label and a placeholder stretched
// over it. The listeners append to changes and ends, so the tests can check how often the field
// reported as well as what.
class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    Image& box = MakeImage("field", root(), {{0, 0}, {600, 100}});
    field = &box.gameObject().AddComponent<InputField>();
    label = &MakeRect("text", box.transform(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}}).gameObject().AddComponent<Text>();
    placeholder =
        &MakeRect("placeholder", box.transform(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}}).gameObject().AddComponent<Text>();
    placeholder->SetText("Enter Name!");
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    Frame();
  }
  void Type(const std::string& utf8) {
    input.FeedText(utf8);
    Frame();
  }
  // Down and up get a frame each, so that repeated calls with the same key count as separate
  // presses.
  void Press(Key k) {
    input.FeedKeyDown(k);
    Frame();
    input.FeedKeyUp(k);
    Frame();
  }

  InputField* field = nullptr;
  Text* label = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
  // Text typed without focus is dropped and not kept for later: it must not appear once the field
  // is clicked.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(ui.wantsTextInput());

  ASSERT_TRUE(ui.Click(field->gameObject()));
  EXPECT_TRUE(ui.wantsTextInput());
  Type("Zoë");
  Type(" N");
  EXPECT_EQ(field->text(), "Zoë N");
  EXPECT_EQ(label->text(), "Zoë N|") << "the caret, right after a change";
  EXPECT_FALSE(placeholder->enabled());
  // Three presses turn "Zoë N" into "Zoë ", "Zoë" and "Zo"; the last one removes both bytes of
  // "ë".
  Press(Key::Backspace);
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "Zo");
  Press(Key::Return);
  EXPECT_FALSE(ui.wantsTextInput());
  EXPECT_EQ(label->text(), "Zo") << "no caret once the edit ends";
  EXPECT_EQ(ends, (std::vector<std::string>{"Zo"}));
  Type("more");
  EXPECT_EQ(field->text(), "Zo");
  // One entry per actual change. Focusing, Return and the text typed without focus add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoë N", "Zoë ", "Zoë", "Zo"}));

  field->SetText("");
  EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, AFocusedFieldBlinksACaretAndWearsItsFocusColour) {
  const Color focus{1, 0.8f, 0.5f, 3};
  field->SetFocusColor(focus);
  Graphic& box = *field->targetGraphic();
  const Color idle = box.tint();
  ASSERT_TRUE(ui.Click(field->gameObject()));
  EXPECT_EQ(label->text(), "|");
  EXPECT_FALSE(placeholder->enabled()) << "the caret stands where the placeholder was";
  EXPECT_TRUE(box.tint() == focus);
  // On for half a second, off for half a second, on again; the text never holds it.
  const int half = static_cast<int>(InputField::kCaretBlink * 60);
  Frame(half + 2);
  EXPECT_EQ(label->text(), "");
  Frame(half);
  EXPECT_EQ(label->text(), "|");
  // About 94 frames after the click the caret is in its second off phase, so seeing it right after
  // typing shows that a change restarts the blink.
  Frame(half + 2);
  Type("a");
  EXPECT_EQ(label->text(), "a|") << "typing shows the caret at once";
  EXPECT_EQ(field->text(), "a");
  EXPECT_TRUE(box.tint() == focus) << "the selection state does not take the focus look away";
  field->DeactivateInputField();
  Frame();
  EXPECT_EQ(label->text(), "a");
  EXPECT_FALSE(box.tint() == focus);
  // Either colour is accepted, since the field may still be the selected one after its edit has
  // ended.
  EXPECT_TRUE(box.tint() == idle || box.tint() == field->colors().selectedColor);
}

TEST_F(InputFieldTest, LimitCountsCharactersAndBadInputIsDropped) {
  field->SetCharacterLimit(5);
  ui.Click(field->gameObject());
  // The newline, the control character and the stray byte do not use up the limit: "ab" counts as
  // 2, so three of the next five characters still fit.
  Type("ab\n\x01\xFF");
  Type("cdéfg");
  EXPECT_EQ(field->text(), "abcdé");
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "abcd");
  // The limit holds for text set from code as well, which is cut to its first five characters.
  field->SetText("longer than five");
  EXPECT_EQ(field->text(), "longe");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
  ui.Click(field->gameObject());
  Type("Nova");
  // The field covers x 120 to 420 and y 455 to 505 in pixels, so this point is well outside it.
  pointer.Tap({20, 20});
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Nova"}));
  Type("x");
  EXPECT_EQ(field->text(), "Nova");
  field->gameObject().SetActive(false);  // hiding a focused field ends it quietly
  field->gameObject().SetActive(true);
  EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace uitest
