// The window (offscreen) and the translation of SDL events to the engine input.
#include "engine/platform/window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <exception>
#include <memory>

#include "engine/platform/sdl_input_bridge.hpp"
#include "engine/render/sdl_gl_surface.hpp"
#include "tests/engine/store/scratch_folder.hpp"

using namespace engine;
using namespace engine::platform;

namespace {

// Checks how SDL events become engine input and how an offscreen window behaves. The bridge tests
// build SDL events by hand, feed them through SdlInputBridge into an Input, and call BeginFrame
// before asking about presses, keys or the pointer, as fed events are read as part of the frame
// begun after them. The window tests open a real offscreen Window, or skip where none can be made.
// The last tests cover the address-space limit, once as a plain calculation and once in a child
// process that really lowers it.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from its top left, not in points. So (0.5,
// 0.25) on a 540 x 960 drawable is x = 270 and, counted from the bottom, y = 960 - 240 = 720.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero `repeat` is SDL's mark for a key-down sent because the key is still held; the default
// 0 is a fresh press.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// Points and pixels differ by a factor of two here, so a position left in points would not match
// the expected one. GoogleTest builds a new fixture for each test, so a press left held does not
// reach the next test.
class InputBridgeTest : public ::testing::Test {
 protected:
  // A high-density window: 270 x 480 points, 540 x 960 pixels.
  InputBridgeTest() { bridge.SetSizes({270, 480}, {540, 960}); }
  // ASSERT_TRUE needs a function returning void, and on failure leaves only this helper, not the
  // test. As it demands true, a quit event has to go to `bridge.Feed` directly.
  void Feed(const SDL_Event& e) { ASSERT_TRUE(bridge.Feed(e, input)); }
  SdlInputBridge bridge;
  Input input;
};

TEST_F(InputBridgeTest, MouseBecomesThePointerInPixelsFromTheBottomLeft) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The point (10, 20) is the pixel (20, 40) from the top left; the engine counts y from the
  // bottom, so y = 960 - 40 = 920.
  EXPECT_EQ(input.mousePosition(), Vec3(20, 920, 0));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 135;
  move.motion.y = 240;
  Feed(move);
  // The release comes in a later frame than the press, so its edge is seen by itself. (135, 240)
  // doubles to (270, 480), the middle, where counting from top or bottom gives the same y.
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 240));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), Vec3(270, 480, 0));
}

TEST_F(InputBridgeTest, OnlyThePrimaryPointerCounts) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    bool down;
    Vec3 position;
  };
  // An ignored event must leave the pointer at its initial (0, 0, 0) as well as the button up. In
  // the last two cases the intruder would have moved it: the second finger to (540, 0), the mouse
  // to (200, 760).
  const Case cases[] = {
      {"first finger", {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)}, true, {270, 720, 0}},
      {"right button", {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)}, false, {0, 0, 0}},
      {"mouse made from a touch",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       false,
       {0, 0, 0}},
      {"second finger", {Finger(SDL_FINGERDOWN, 1, 0, 0), Finger(SDL_FINGERMOTION, 2, 1, 1)}, true, {0, 960, 0}},
      {"mouse while a finger holds",
       {Finger(SDL_FINGERDOWN, 1, 0, 0), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)},
       true,
       {0, 960, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own bridge and Input: a finger still held from the case before would
    // change how the next events are taken.
    SdlInputBridge b;
    b.SetSizes({270, 480}, {540, 960});
    Input in;
    for (const SDL_Event& e : c.events) b.Feed(e, in);
    in.BeginFrame();
    EXPECT_EQ(in.GetMouseButtonDown(0), c.down);
    EXPECT_EQ(in.mousePosition(), c.position);
  }
  // The second finger's release does not end the first one's press.
  Feed(Finger(SDL_FINGERDOWN, 1, 0, 0));
  Feed(Finger(SDL_FINGERUP, 2, 0, 0));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton(0));
  Feed(Finger(SDL_FINGERUP, 1, 0, 0));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(InputBridgeTest, LosingFocusEndsAHeldPress) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.BeginFrame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The event says nothing of the button. The bridge itself has to end the press, or the button
  // would stay down when the real release goes to another window.
  Feed(focus);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputBridgeTest, KeysTextAndQuit) {
  const std::pair<SDL_Keycode, Key> keys[] = {
      {SDLK_w, Key::W},           {SDLK_ESCAPE, Key::Escape},   {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_TAB, Key::Tab},
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},     {SDLK_SPACE, Key::Space},
      {SDLK_q, Key::Other}};
  // Return and the keypad's Enter share one engine key, and a key without a name of its own, such
  // as Q, comes out as Key::Other.
  for (auto [sdl, key] : keys) EXPECT_EQ(SdlInputBridge::KeyOf(sdl), key);

  Feed(KeyEvent(SDL_KEYDOWN, SDLK_w));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_w, 1));  // held: no new press
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  Feed(KeyEvent(SDL_KEYUP, SDLK_w));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds a fixed char array; SDL_strlcpy stays within it and ends the text with a zero.
  // The "é" takes two bytes in UTF-8, so the check below also covers text beyond ASCII.
  SDL_strlcpy(text.text.text, "é!", sizeof(text.text.text));
  Feed(text);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(Key::W));
  EXPECT_EQ(input.inputString(), "é!");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // False is how the bridge reports that the program should end, so this goes round the fixture's
  // Feed, which expects true.
  EXPECT_FALSE(bridge.Feed(quit, input));
}

class WindowTest : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so the bodies can use `window`
  // without a null check.
  void SetUp() override {
    WindowOptions o;
    o.offscreen = true;
    try {
      window = std::make_unique<Window>(o);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window in this environment: " << e.what();
    }
  }
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, OpensAPortraitGlSurfaceAndPumpsEvents) {
  EXPECT_EQ(window->drawableSize(), Vec2(540, 960));
  EXPECT_FALSE(window->description().empty());
  EXPECT_FALSE(window->presents()) << "nobody sees an offscreen window: frames are not copied onto it";
  Input input;
  EXPECT_TRUE(window->PollEvents(input));
  // PollEvents also hands the drawable size to the Input, which was not told it here in any other
  // way.
  EXPECT_EQ(input.screenSize(), Vec2(540, 960));
  window->Swap();

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_PushEvent copies the event into SDL's queue, so the next PollEvents finds it there just as
  // it would a real request to close.
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->PollEvents(input));
}

TEST_F(WindowTest, TextInputIsOnOnlyWhileAskedFor) {
  EXPECT_FALSE(window->textInputActive());
  // SDL's own state is asked as well as the window's: SDL 2 can turn text input on by itself when
  // video starts, so the window has to switch it off.
  EXPECT_FALSE(SDL_IsTextInputActive());
  window->SetTextInputActive(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  window->SetTextInputActive(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(WindowLimits, AnAddressSpaceLimitUnderAGigabyteIsToldBeforeAnyContextIsTried) {
  // Limits are in bytes: 600 << 20 is the 600 MB of the message, and 1 << 30 is the 1024 MB it is
  // compared with.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {std::uint64_t{2} << 30, ""},
      {std::uint64_t{1} << 30, ""},
      {std::uint64_t{600} << 20, "the address-space limit (600 MB) is below the 1024 MB"},
      {std::uint64_t{200} << 20, "the address-space limit (200 MB) is below the 1024 MB"}};
  for (const auto& [limit, problem] : cases)
    EXPECT_EQ(render::ContextAddressSpaceProblem(limit).substr(0, std::string(problem).size()), problem) << limit;
}

TEST(WindowLimits, UnderATightAddressSpaceLimitNoContextIsAttempted) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer itself cannot map memory under such a limit";
#endif
  // The driver would crash the process part way through making one; the game is told instead.
  const int status = engine::store_test::RunInChild(false, [] {
    // Only the soft limit is lowered, which is the one the system enforces. The hard limit is
    // asked to be unlimited; where it is already lower, an ordinary process may not raise it, and
    // the child ends with 10.
    const rlimit tight{600u << 20, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &tight) != 0) return 10;
    try {
      WindowOptions o;
      o.offscreen = true;
      Window window(o);
      return 11;
    } catch (const std::runtime_error& e) {
      return std::string(e.what()).find("the address-space limit (600 MB) is below") != std::string::npos ? 0 : 12;
    }
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
