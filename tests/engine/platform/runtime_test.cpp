// The frame loop: the order of the phases within a frame, and scene loads at the next frame.
#include "engine/platform/runtime.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/silent_player.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "tests/engine/store/scratch_folder.hpp"
#include "tests/support/log_capture.hpp"

namespace engine {
namespace {

std::vector<std::string>* gTrace = nullptr;

struct Phases : Component {
  void Start() override { gTrace->push_back("start"); }
  void FixedUpdate() override { gTrace->push_back("fixed"); }
  void Update() override { gTrace->push_back("update"); }
  void LateUpdate() override { gTrace->push_back("late"); }
  void OnDestroy() override { gTrace->push_back("destroy"); }
};

// Saves as the game does when its scene goes.
struct SavesOnDestroy : Component {
  void OnDestroy() override { services().prefs.SetInt("saved", 7); }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  RuntimeOptions Options() {
    RuntimeOptions o;
    o.dataDir = data.path();
    o.audioDevice = false;
    return o;
  }
  testsupport::TempDir data;
  std::vector<std::string> trace;
};

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInOrder) {
  Runtime rt(Options());
  GameObject& go = rt.scene().CreateObject("probe");
  Phases& probe = go.AddComponent<Phases>();
  auto routine = []() -> Routine {
    co_await NextFrame{};
    gTrace->push_back("routine");
  };
  StartRoutine(probe, routine());
  rt.tweens()
      .To(
          TweenTarget{&probe, {}}, [] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
      .OnComplete([] { gTrace->push_back("tween"); });
  // Started before the first frame, the routine's next frame is the first one: it resumes after the
  // updates, before the tweens; the zero-duration tween completes at its first update.
  rt.Frame(0.02);
  trace.push_back("|");
  rt.scene().Destroy(go);
  rt.Frame(0.02);  // the object goes at the end of the frame, after the late updates
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "fixed", "update", "routine", "tween", "late", "|", "fixed",
                                             "update", "late", "destroy"}));
}

TEST_F(RuntimeTest, FramesWithoutAFixedStepAndASceneLoadAtTheNextFrame) {
  Runtime rt(Options());
  int builds = 0;
  rt.scene().RegisterScene(3, [&](Scene& s) {
    ++builds;
    s.CreateObject("built").AddComponent<Phases>();
  });
  rt.scene().LoadScene(3);
  EXPECT_EQ(builds, 0);
  rt.Frame(0.005);  // 5 ms: the load happens, no fixed step is due yet
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "update", "late"}));
  rt.Advance(0.1);  // five frames of 0.02 s
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "fixed"), 5);
}

TEST_F(RuntimeTest, ASceneLoadEndsTheOldScenesTweensWithoutAWarning) {
  testsupport::LogCapture log;
  Runtime rt(Options());
  rt.scene().RegisterScene(1, [](Scene& s) { s.CreateObject("next"); });
  GameObject& pulsing = rt.scene().CreateObject("pulsing");
  std::vector<std::string> events;
  rt.tweens().Scale(pulsing.transform(), 2, 1).SetLoops(-1, LoopType::Yoyo).OnKill([&] { events.push_back("killed"); });
  GameObject& survivor = rt.scene().CreateObject("survivor");
  rt.scene().DontDestroyOnLoad(survivor);
  rt.tweens().Scale(survivor.transform(), 2, 1).SetLoops(-1, LoopType::Yoyo);
  rt.Frame(0.02);
  rt.scene().LoadScene(1);
  rt.Frame(0.02);
  EXPECT_EQ(events, std::vector<std::string>{"killed"});
  EXPECT_EQ(rt.tweens().activeCount(), 1u);  // the survivor's goes on
  EXPECT_TRUE(log.warnings().empty()) << testing::PrintToString(log.warnings());

  // A target destroyed during play is still worth a warning.
  GameObject& gone = rt.scene().CreateObject("gone");
  rt.tweens().Scale(gone.transform(), 2, 1);
  rt.scene().Destroy(gone);
  rt.Frame(0.02);
  rt.Frame(0.02);
  EXPECT_EQ(log.warnings().size(), 1u);
}

// Paints the camera's background with a colour that changes every frame.
struct FramePainter : Component {
  int frames = 0;
  void Update() override {
    ++frames;
    gameObject().GetComponent<render::Camera>()->backgroundColor = Color::Rgb(0, static_cast<float>(frames) / 10, 0);
  }
};

TEST_F(RuntimeTest, FramesNobodySeesAreNotDrawnAndTheScreenshotShowsTheLastState) {
  RuntimeOptions o = Options();
  o.display = DisplayMode::Offscreen;
  o.width = 64;
  o.height = 64;
  Runtime rt(std::move(o));
  if (!rt.window()) GTEST_SKIP() << "no GL surface in this environment";
  GameObject& cam = rt.scene().CreateObject("camera");
  cam.AddComponent<render::Camera>();
  auto& painter = cam.AddComponent<FramePainter>();
  rt.SetDrawing(false);
  rt.Advance(0.1);
  EXPECT_EQ(painter.frames, 5);
  EXPECT_EQ(rt.renderer().stats().cameras, 0);  // nothing drawn yet
  const auto png = std::filesystem::path(data.path()) / "shot.png";
  ASSERT_TRUE(rt.Screenshot(png));
  EXPECT_EQ(painter.frames, 5);  // the screenshot runs no frame of its own
  const Color c = render::Texture::FromFile(png)->GetPixel(32, 32);
  EXPECT_NEAR(c.g, 0.5f, 0.01f);
}

TEST_F(RuntimeTest, HeadlessTheRendererAndThePlayerStandInSilently) {
  testsupport::LogCapture log;
  Runtime rt(Options());  // no display, no audio device
  const auto* renderer = dynamic_cast<const render::NullRenderer*>(&rt.services().renderer);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(dynamic_cast<const audio::SilentPlayer*>(&rt.services().audio), &rt.audio());
  EXPECT_EQ(rt.scene().CreateObject("camera").AddComponent<render::Camera>().screenSize(), Vec2(540, 960));
  rt.services().audio.PlayOneShot(audio::AudioClip("beep", 44100, 1, std::vector<std::int16_t>(441, 8000)));
  rt.Advance(0.1);
  EXPECT_EQ(renderer->frames(), 0);  // nothing drawn
  EXPECT_FALSE(rt.Screenshot(std::filesystem::path(data.path()) / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.path()) / "shot.png"));
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(RuntimeTest, ClosingTheSavedDataSavesWhatTheSceneSavesAsItGoesAndClosesTheDatabase) {
  // What a process that exits without freeing the rest relies on.
  Runtime rt(Options());
  rt.scene().CreateObject("saver").AddComponent<SavesOnDestroy>();
  rt.Frame(0.02);
  rt.CloseSavedData();
  const std::filesystem::path folder = data.path();
  EXPECT_FALSE(std::filesystem::exists(folder / (std::string(PrefStore::kFileName) + "-wal")));  // closed
  EXPECT_EQ(PrefStore::Open(folder)->GetInt("saved"), 7);
}

TEST_F(RuntimeTest, AWritePastTheFileSizeLimitIsAnErrorNotTheEndOfTheProcess) {
  // Without the signal ignored, the first such write kills the child and there is no status.
  const int status = store_test::RunInChild(false, [&] {
    Runtime rt(Options());
    testsupport::LogCapture log;
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 10;
    rt.prefs().SetInt("LevelNumber", 4);
    if (rt.prefs().writable() || rt.prefs().GetInt("LevelNumber") != 4) return 11;  // kept in memory
    try {
      rt.data().WriteAtomic("dailyInfo.json", "{}");
      return 12;
    } catch (const std::runtime_error& e) {
      if (std::string(e.what()).find("File too large") == std::string::npos) return 13;
    }
    return log.HasError("progress is kept for this session only") ? 0 : 14;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(RuntimeTest, ASecondSessionOnOneDataFolderSaysSoAndKeepsItsProgressInMemory) {
  const std::filesystem::path folder = data.path();
  {
    Runtime owner(Options());
    owner.prefs().SetInt("PlayerScore", 30);
    // Another process on the same folder, as a second game started beside the first.
    const int status = store_test::RunInChild(false, [&] {
      testsupport::LogCapture log;
      Runtime second(Options());
      if (second.prefs().writable() || second.prefs().GetInt("PlayerScore") != 30) return 10;
      if (!log.HasError("the data folder is in use by another gridlight; progress is kept for this session only"))
        return 11;
      second.prefs().SetInt("PlayerScore", 99);
      second.data().WriteAtomic("dailyInfo.json", "{}");
      if (second.prefs().GetInt("PlayerScore") != 99 || second.data().Read("dailyInfo.json") != "{}") return 12;
      return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "dailyInfo.json"));
    owner.prefs().SetInt("PlayerScore", owner.prefs().GetInt("PlayerScore") + 10);
    EXPECT_TRUE(owner.prefs().writable());
  }
  // Two sessions in one process exclude each other as well; the lock goes with its session.
  {
    Runtime first(Options());
    Runtime second(Options());
    EXPECT_TRUE(first.prefs().writable());
    EXPECT_FALSE(second.prefs().writable());
  }
  Runtime next(Options());
  EXPECT_TRUE(next.prefs().writable());
  EXPECT_EQ(next.prefs().GetInt("PlayerScore"), 40);
}

}  // namespace
}  // namespace engine
