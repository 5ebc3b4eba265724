// ScriptCommand: one line of a headless play script, read without running anything.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace app {

/// A line of the script as words: the command and its arguments, checked for range and count.
struct ScriptCommand {
  enum class Kind { None, Tap, Press, Release, Drag, Wait, Key, Click, Screenshot, Type, Resize };
  Kind kind = Kind::None;      // None: a blank line or a comment
  int part = 0, x = 0, y = 0;  // tap, press, drag; resize: the width and height in x and y
  double seconds = 0;          // wait
  std::string text;            // key name, object name, file name, typed text
};

/// The longest line a script may have; no command comes near it.
inline constexpr std::size_t kMaxScriptLine = 4096;

/// The next line of `in` without its end; a longer line than kMaxScriptLine is read only to one
/// character past it (enough for ParseScriptLine to refuse it), the rest left unread, so that a
/// stream without line ends (a device of zeros) cannot keep it reading. False at the end.
bool ReadScriptLine(std::istream& in, std::string& line);

/// A word of a script (a command, an object name) as an error quotes it: a short excerpt in quotes.
std::string Quoted(std::string_view word);

/// Reads one line ('#' starts a comment). Throws std::runtime_error with the reason, quoting at most a
/// short excerpt of the line's words.
ScriptCommand ParseScriptLine(std::string_view line);

}  // namespace app
