/*
 * Feeds pointer, key and text events to an Input and checks what its queries report. Fed events
 * wait until BeginFrame, which turns them into the held state and the down and up edges of that
 * frame. Pointer events arrive through a ScriptedPointer bound to the same Input, keys and text
 * directly. Between BeginFixedStep and EndFixedStep the queries answer from edges gathered since
 * the last fixed step instead of from the frame's own.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted_pointer.hpp"

namespace {

using engine::Input;
using engine::Key;
using engine::ScriptedPointer;
using engine::Vec2;

enum class Feed { None, Press, Release, Tap, Move };

// Held is the state at the end of the frame's events, while down and up are edges, so a press and
// release in one frame gives held false with both edges true.
struct Expect {
  bool held, down, up;
};

TEST(Input, PointerFlagsLatchOncePerFrame) {
  struct Case {
    const char* name;
    std::vector<Feed> frames;
    std::vector<Expect> expected;
  } cases[] = {
      {"press, hold, release",
       {Feed::Press, Feed::None, Feed::Release, Feed::None},
       {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
      {"press and release in one frame", {Feed::Tap, Feed::None}, {{false, true, true}, {false, false, false}}},
      {"tap while held keeps it held", {Feed::Press, Feed::Tap}, {{true, true, false}, {false, false, true}}},
      {"moves change nothing",
       {Feed::Move, Feed::Press, Feed::Move},
       {{false, false, false}, {true, true, false}, {true, false, false}}},
  };
  for (const auto& c : cases) {
    Input input;
    ScriptedPointer pointer(input);
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      switch (c.frames[f]) {
        case Feed::None:
          break;
        case Feed::Press:
          pointer.Press({10, 20});
          break;
        case Feed::Release:
          pointer.Release();
          break;
        // From rest a tap reports both edges; with the button already held it reports only the up
        // edge and leaves the button released.
        case Feed::Tap:
          pointer.Tap({30, 40});
          break;
        case Feed::Move:
          pointer.MoveTo({50, 60});
          break;
      }
      // Must follow the feeding: an event fed after this call would count for the next frame.
      input.BeginFrame();
      for (int probe = 0; probe < 2; ++probe) {  // every query in the frame agrees
        const Expect& e = c.expected[f];
        EXPECT_EQ(input.GetMouseButton(0), e.held) << c.name << " frame " << f;
        EXPECT_EQ(input.GetMouseButtonDown(0), e.down) << c.name << " frame " << f;
        EXPECT_EQ(input.GetMouseButtonUp(0), e.up) << c.name << " frame " << f;
      }
      EXPECT_FALSE(input.GetMouseButton(1) || input.GetMouseButtonDown(1)) << "only the primary pointer";
    }
  }
}

TEST(Input, PositionKeysAndTextAreLatchedToo) {
  Input input;
  ScriptedPointer pointer(input);
  pointer.Press({10, 20});
  pointer.MoveTo({15, 25});
  input.FeedKeyDown(Key::W);
  input.FeedText("ab");
  input.FeedText("c");
  EXPECT_EQ(input.mousePosition(), engine::Vec3(0, 0, 0)) << "nothing before the frame starts";
  input.BeginFrame();
  EXPECT_EQ(input.mousePosition(), engine::Vec3(15, 25, 0));
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_EQ(input.inputString(), "abc");
  // The key is still held from the first press, so this feeds no down edge.
  input.FeedKeyDown(Key::W);  // a key repeat is no new press
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  // Text belongs to one frame: the two pieces were joined into "abc" and are gone at the next
  // BeginFrame.
  EXPECT_EQ(input.inputString(), "");
  input.FeedKeyUp(Key::W);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::W));
  // The pointer keeps its own last position and held state, which the frames do not clear.
  EXPECT_EQ(pointer.position(), Vec2(15, 25));
  EXPECT_TRUE(pointer.held());
}

TEST(Input, AKeyLetGoAndPressedAgainInsideOneFrameIsANewPress) {
  Input input;
  input.FeedKeyDown(Key::Escape);
  input.BeginFrame();
  ASSERT_TRUE(input.GetKeyDown(Key::Escape));
  input.FeedKeyUp(Key::Escape);
  input.FeedKeyDown(Key::Escape);  // a quick second press: both events before the next frame
  input.BeginFrame();
  // Comparing only the held state at both frame starts would show no change and lose this press.
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));
  EXPECT_TRUE(input.GetKey(Key::Escape));
  input.FeedKeyUp(Key::Escape);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST(Input, AFixedStepSeesThePressesOfTheFramesWithoutOne) {
  // At 120 frames a second most frames run no fixed step: a key pressed and let go within one
  // of them, or a pointer edge, still reaches the next fixed step, and only that one.
  Input input;
  ScriptedPointer pointer(input);
  input.FeedKeyDown(Key::W);
  input.FeedKeyUp(Key::W);
  pointer.Press({10, 20});
  input.BeginFrame();  // a frame with no fixed step
  EXPECT_TRUE(input.GetKeyDown(Key::W)) << "the frame itself sees it";
  pointer.Release();
  input.BeginFrame();  // the next frame: it went up
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  // The first step gets the W press of frame one and both pointer edges, though they fell in
  // different frames; the second step finds them used up.
  for (int step = 0; step < 2; ++step) {
    input.BeginFixedStep();
    EXPECT_EQ(input.GetKeyDown(Key::W), step == 0) << "step " << step;
    EXPECT_EQ(input.GetMouseButtonDown(0), step == 0) << "step " << step;
    EXPECT_EQ(input.GetMouseButtonUp(0), step == 0) << "step " << step;
    EXPECT_FALSE(input.GetKeyDown(Key::Return));
    input.EndFixedStep();
  }
  EXPECT_TRUE(input.GetMouseButtonUp(0)) << "outside fixed steps the frame's own edges";
  input.BeginFrame();
  input.BeginFixedStep();
  // A new frame does not bring back edges that a fixed step has already seen.
  EXPECT_FALSE(input.GetKeyDown(Key::W) || input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0));
  input.EndFixedStep();
}

}  // namespace
