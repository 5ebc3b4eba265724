#include "engine/core/scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/standalone_services.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;

namespace {

std::vector<std::string>* gTrace = nullptr;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void Note(const char* hook) {
    if (gTrace) gTrace->push_back(id + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Looks at its first child in Awake: only works if the whole tree exists by then.
struct ChildPeeker : Component {
  std::string seen;
  void Awake() override { seen = transform().GetChild(0).gameObject().name(); }
};

struct Thrower : Component {
  void Update() override { throw std::runtime_error("boom"); }
};

// Only a frame hook; counts its calls.
struct Ticker : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

// No frame hooks at all: a marker, as most components of a board are.
struct Marker : Component {};

// At the scene's end, notes whether the object it watches is still whole.
struct EndWatcher : Component {
  Ref<GameObject> watched;
  std::vector<bool>* seen = nullptr;
  void OnSceneEnd() override { seen->push_back(static_cast<bool>(watched)); }
};

// Destroys its own object at once from inside its update.
struct SelfDestroyer : Component {
  void Update() override { scene().DestroyImmediate(gameObject()); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  std::vector<std::string> trace;
  StandaloneScene scene;
};

TEST_F(SceneTest, HooksRunInOrderOfLife) {
  GameObject& go = scene.CreateObject("a");
  go.AddComponent<Recorder>("a");
  scene.RunPendingStarts();
  scene.RunFixedUpdate();
  scene.RunUpdate();
  go.SetActive(false);
  scene.RunUpdate();  // inactive: nothing
  go.SetActive(true);
  scene.Destroy(go);
  scene.RunUpdate();  // still here until the end of the frame
  scene.FlushDestroys();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                             "a.OnDisable", "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, TemplateWakesOnlyOnceWholeTreeExists) {
  Template t = [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("root");
    root.AddComponent<ChildPeeker>();
    s.CreateObject("child0", &root.transform());
    return root;
  };
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  GameObject& made = scene.Instantiate(t, Vec3{1, 2, 3}, Identity(), &parent.transform());
  EXPECT_EQ(made.GetComponent<ChildPeeker>()->seen, "child0");
  EXPECT_EQ(made.transform().parent(), &parent.transform());
  EXPECT_TRUE(NearlyEqual(made.transform().position(), {1, 2, 3}));
  EXPECT_TRUE(NearlyEqual(made.transform().localPosition(), {-9, 2, 3}));
}

namespace {
// What a collider sees when it joins the world: the pose at its OnEnable.
struct PoseAtEnable : Component {
  Vec3 position{-1, -1, -1};
  void OnEnable() override { position = transform().position(); }
};
}  // namespace

TEST_F(SceneTest, TemplateMadeAtAPositionIsThereWhenItWakesAndKeepsItsOwnRotation) {
  Template t = [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("root");
    root.transform().SetLocalEulerAngles({0, 30, 0});
    root.AddComponent<PoseAtEnable>();
    return root;
  };
  GameObject& made = scene.Instantiate(t, Vec3{4, 0, 7});
  EXPECT_TRUE(NearlyEqual(made.GetComponent<PoseAtEnable>()->position, {4, 0, 7}));
  EXPECT_NEAR(made.transform().eulerAngles().y, 30, 1e-3);
  EXPECT_EQ(made.transform().parent(), nullptr);
}

TEST_F(SceneTest, DestroyedHandlesReadAsNoneAfterTheFrame) {
  GameObject& go = scene.CreateObject("a");
  Recorder& rec = go.AddComponent<Recorder>("a");
  Ref<GameObject> obj = go.ref();
  Ref<Recorder> comp = rec.ref<Recorder>();
  Ref<Transform> tr = go.transform().ref();
  scene.Destroy(obj);
  EXPECT_TRUE(obj);
  EXPECT_TRUE(comp);
  scene.FlushDestroys();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(tr);
  EXPECT_TRUE(obj == nullptr);
  EXPECT_THROW(obj->name(), MissingReferenceError);
  EXPECT_THROW(tr->position(), MissingReferenceError);
}

TEST_F(SceneTest, DestroyTakesDescendantsAndDeactivationStopsChildren) {
  GameObject& p = scene.CreateObject("p");
  GameObject& c = scene.CreateObject("c", &p.transform());
  c.AddComponent<Recorder>("c");
  p.SetActive(false);
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  Ref<GameObject> child = c.ref();
  scene.Destroy(p);
  scene.FlushDestroys();
  EXPECT_FALSE(child);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneTest, LookupsSeeActiveObjectsInHierarchyOrder) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& a1 = scene.CreateObject("a1", &a.transform());
  GameObject& hidden = scene.CreateObject("hidden");
  EXPECT_EQ(a.tag(), "Untagged");
  for (GameObject* g : {&b, &a1, &hidden}) g->SetTag(std::string("Ce") + "ll");
  hidden.SetActive(false);
  auto tagged = scene.FindGameObjectsWithTag("Cell");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0], &a1);  // a's child comes before the later root b
  EXPECT_EQ(tagged[1], &b);
  EXPECT_EQ(scene.FindWithTag("Cell"), &a1);
  EXPECT_EQ(scene.Find("hidden"), nullptr);
  EXPECT_EQ(a.transform().Find("a1"), &a1.transform());
  hidden.AddComponent<Recorder>("h");
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  hidden.SetActive(true);
  EXPECT_NE(scene.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(SceneTest, ParentingKeepsOrMovesWorldPlacement) {
  GameObject& p = scene.CreateObject("p");
  p.transform().SetPosition({5, 0, 0});
  p.transform().SetRotation(Euler(0, 90, 0));
  p.transform().SetLocalScale({2, 2, 2});
  GameObject& c = scene.CreateObject("c");
  c.transform().SetPosition({5, 0, 2});

  c.transform().SetParent(&p.transform());  // keeps the world placement
  EXPECT_TRUE(NearlyEqual(c.transform().position(), {5, 0, 2}));
  EXPECT_NEAR(c.transform().localScale().x, 0.5f, 1e-6);

  GameObject& d = scene.CreateObject("d");
  d.transform().SetLocalPosition({0, 0, 1});
  d.transform().SetParent(&p.transform(), false);  // keeps the locals, so it moves
  const Vec3 w = d.transform().position();         // (0,0,1) scaled 2, turned 90 about Y, then moved
  EXPECT_NEAR(w.x, 7, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  EXPECT_THROW(p.transform().SetParent(&c.transform()), std::invalid_argument);
}

TEST_F(SceneTest, SiblingIndexAndChildAccess) {
  GameObject& p = scene.CreateObject("p");
  for (const char* n : {"0", "1", "2", "3"}) scene.CreateObject(n, &p.transform());
  Transform& pt = p.transform();
  pt.GetChild(3).SetAsFirstSibling();
  pt.GetChild(1).SetAsLastSibling();
  pt.GetChild(0).SetSiblingIndex(2);
  std::string order;
  for (int i = 0; i < pt.childCount(); ++i) order += pt.GetChild(i).gameObject().name();
  EXPECT_EQ(order, "1230");
  EXPECT_EQ(pt.GetChild(1).GetSiblingIndex(), 1);
  EXPECT_THROW(pt.GetChild(4), std::out_of_range);
  EXPECT_THROW(pt.GetChild(-1), std::out_of_range);
  pt.DetachChildren();
  EXPECT_EQ(pt.childCount(), 0);
}

TEST_F(SceneTest, SceneLoadKeepsOnlySurvivors) {
  int builds = 0;
  scene.RegisterScene(1, [&](Scene& s) {
    ++builds;
    s.CreateObject("level").AddComponent<Recorder>("level");
  });
  GameObject& boot = scene.CreateObject("boot");
  GameObject& bootChild = scene.CreateObject("bootChild", &boot.transform());
  scene.DontDestroyOnLoad(boot);
  Ref<GameObject> keep = bootChild.ref();
  scene.LoadScene(1);
  EXPECT_EQ(builds, 0);  // takes effect at the next frame
  scene.ApplyPendingLoad();
  Ref<GameObject> first = scene.Find("level")->ref();
  scene.LoadScene(1);
  scene.ApplyPendingLoad();
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(first);
  EXPECT_NE(scene.Find("level"), nullptr);
  EXPECT_EQ(scene.activeSceneIndex(), 1);
  EXPECT_THROW(scene.LoadScene(7), std::out_of_range);
}

TEST_F(SceneTest, TheSceneEndReachesEveryComponentWhileEveryObjectIsStillWhole) {
  std::vector<bool> seen;
  scene.RegisterScene(1, [](Scene&) {});
  GameObject& other = scene.CreateObject("other");
  GameObject& hidden = scene.CreateObject("hidden");
  auto& watcher = hidden.AddComponent<EndWatcher>();
  watcher.watched = other.ref();
  watcher.seen = &seen;
  hidden.SetActive(false);  // a screen the player has left still finishes its work
  scene.LoadScene(1);
  EXPECT_TRUE(seen.empty()) << "the load takes effect at the next frame";
  scene.ApplyPendingLoad();
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_EQ(scene.Find("other"), nullptr) << "and then the old scene goes";

  GameObject& last = scene.CreateObject("last");
  auto& atQuit = last.AddComponent<EndWatcher>();
  atQuit.watched = last.ref();
  atQuit.seen = &seen;
  scene.EndScene();  // as the run ends
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(SceneTest, ExceptionInHookIsLoggedAndStopsOnlyThatHook) {
  testsupport::LogCapture log;
  scene.CreateObject("bad").AddComponent<Thrower>();
  scene.CreateObject("good").AddComponent<Recorder>("good");
  scene.RunPendingStarts();
  scene.RunUpdate();
  EXPECT_TRUE(log.HasError("boom"));
  EXPECT_NE(std::find(trace.begin(), trace.end(), "good.Update"), trace.end());
}

TEST_F(SceneTest, PhasesRunOnlyBehavioursThatHaveCodeThere) {
  for (int i = 0; i < 3; ++i) scene.CreateObject("marker").AddComponent<Marker>();
  Ticker& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
  scene.RunPendingStarts();
  scene.RunFixedUpdate();
  scene.RunUpdate();
  scene.RunLateUpdate();
  scene.FlushDestroys();
  EXPECT_EQ(scene.phaseListSize(0), 0u);  // fixed step
  EXPECT_EQ(scene.phaseListSize(1), 1u);  // update: the ticker only
  EXPECT_EQ(scene.phaseListSize(2), 0u);  // late update
  // Leaving a phase changes nothing else: the ticker still stops and resumes with its object.
  ticker.gameObject().SetActive(false);
  scene.RunUpdate();
  ticker.gameObject().SetActive(true);
  ticker.SetEnabled(false);
  scene.RunUpdate();
  ticker.SetEnabled(true);
  scene.RunUpdate();
  EXPECT_EQ(ticker.updates, 2);
  scene.Destroy(ticker.gameObject());
  scene.FlushDestroys();
  EXPECT_EQ(scene.phaseListSize(1), 0u);
}

namespace {
// The same update hook declared every way a behaviour may declare it.
struct ProtectedTicker : Component {
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
struct PrivateTicker : Component {
  int updates = 0;

 private:
  void Update() override { ++updates; }
};
struct DerivedTicker : Ticker {};
struct LateOnly : Component {
  int lates = 0;
  void LateUpdate() override { ++lates; }
};
}  // namespace

TEST_F(SceneTest, PhaseListsHoldFromTheStartOnlyBehavioursThatMayHaveCodeThere) {
  for (int i = 0; i < 3; ++i) scene.CreateObject("marker").AddComponent<Marker>();
  GameObject& go = scene.CreateObject("tickers");
  Ticker& pub = go.AddComponent<Ticker>();
  ProtectedTicker& prot = go.AddComponent<ProtectedTicker>();
  PrivateTicker& priv = go.AddComponent<PrivateTicker>();
  DerivedTicker& derived = go.AddComponent<DerivedTicker>();
  LateOnly& late = go.AddComponent<LateOnly>();
  // Markers and hooks that are plainly the base's never join; an override the engine cannot see
  // (a non-public one) joins, and runs.
  const std::size_t expected[3] = {0, 4, 1};
  for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(scene.phaseListSize(phase), expected[phase]) << phase;
  scene.RunPendingStarts();
  for (int frame = 0; frame < 2; ++frame) {
    scene.RunFixedUpdate();
    scene.RunUpdate();
    scene.RunLateUpdate();
  }
  scene.FlushDestroys();
  for (int n : {pub.updates, prot.updates, priv.updates, derived.updates}) EXPECT_EQ(n, 2);
  EXPECT_EQ(late.lates, 2);
  for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(scene.phaseListSize(phase), expected[phase]) << phase;
}

TEST_F(SceneTest, BehaviourDestroyedInsideAPhaseNeverRunsAgain) {
  scene.CreateObject("self").AddComponent<SelfDestroyer>();
  GameObject& victim = scene.CreateObject("victim");
  victim.AddComponent<Recorder>("victim");
  struct Killer : Component {
    Ref<GameObject> target;
    void Update() override {
      if (GameObject* t = target.Get()) scene().DestroyImmediate(*t);
    }
  };
  // Made after the victim, so the victim's update comes first in the frame; the next frame it is gone.
  scene.CreateObject("killer").AddComponent<Killer>().target = victim.ref();
  scene.RunPendingStarts();
  scene.RunUpdate();
  scene.RunUpdate();
  scene.FlushDestroys();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "victim.Update"), 1);
  EXPECT_EQ(scene.Find("self"), nullptr);
  EXPECT_EQ(scene.phaseListSize(1), 1u);  // the killer
}

namespace {
// Switches its own object off from its Awake.
struct OffInAwake : Recorder {
  using Recorder::Recorder;
  void Awake() override {
    Recorder::Awake();
    gameObject().SetActive(false);
  }
};
}  // namespace

TEST_F(SceneTest, AnObjectSwitchedOffWhileItsTreeWakesWakesNoFurther) {
  Template t = [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("root");
    root.AddComponent<OffInAwake>("first");
    root.AddComponent<Recorder>("second");
    s.CreateObject("child", &root.transform()).AddComponent<Recorder>("child");
    return root;
  };
  GameObject& made = scene.Instantiate(t);
  EXPECT_EQ(trace, (std::vector<std::string>{"first.Awake"}));
  trace.clear();
  made.SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"first.OnEnable", "second.Awake", "second.OnEnable", "child.Awake",
                                             "child.OnEnable"}));
}

// Switching a tree off and on, and destroying it at a load, reach its objects in hierarchy order and
// pass over the subtree of an object switched off on its own.
TEST_F(SceneTest, SubtreeHooksRunInHierarchyOrder) {
  scene.RegisterScene(1, [](Scene&) {});
  GameObject& p = scene.CreateObject("p");
  GameObject& a = scene.CreateObject("a", &p.transform());
  GameObject& a1 = scene.CreateObject("a1", &a.transform());
  GameObject& off = scene.CreateObject("off", &a.transform());
  GameObject& b = scene.CreateObject("b", &p.transform());
  for (GameObject* g : {&p, &a, &a1, &off, &b}) g->AddComponent<Recorder>(g->name());
  off.SetActive(false);
  trace.clear();
  p.SetActive(false);
  p.SetActive(true);
  scene.LoadScene(1);
  scene.ApplyPendingLoad();
  const std::vector<std::string> order{"p", "a", "a1", "b"};
  std::vector<std::string> expected;
  for (const char* hook : {"OnDisable", "OnEnable"})
    for (const std::string& id : order) expected.push_back(id + "." + hook);
  for (const std::string id : {"p", "a", "a1", "off", "b"}) {
    if (id != "off") expected.push_back(id + ".OnDisable");
    expected.push_back(id + ".OnDestroy");
  }
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(scene.objectCount(), 0u);
}

// A handle outlives a whole scene of objects freed and made again in the same place: it stays gone
// and never reads as one of the new objects.
TEST_F(SceneTest, HandlesToAReloadedSceneStayGone) {
  scene.RegisterScene(1, [](Scene& s) {
    for (int i = 0; i < 200; ++i) {
      GameObject& g = s.CreateObject("cell");
      g.AddComponent<Marker>();
      s.CreateObject("part", &g.transform()).AddComponent<Ticker>();
    }
  });
  scene.LoadScene(1);
  scene.ApplyPendingLoad();
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Ticker>> tickers;
  for (GameObject* g : scene.AllObjects()) {
    objects.push_back(g->ref());
    if (Ticker* t = g->GetComponent<Ticker>()) tickers.push_back(t->ref<Ticker>());
  }
  for (int load = 0; load < 2; ++load) {
    scene.LoadScene(1);
    scene.ApplyPendingLoad();
  }
  for (const auto& r : objects) EXPECT_FALSE(r);
  for (const auto& r : tickers) EXPECT_EQ(r.Get(), nullptr);
  const auto now = scene.AllObjects();
  ASSERT_EQ(now.size(), 400u);
  for (const auto& r : objects) EXPECT_EQ(std::count(now.begin(), now.end(), r.Raw()), 0);
}

namespace {
// Destroys its target at once from the hook named by `when`.
struct Destroyer : Recorder {
  Ref<GameObject> target;
  std::string when;
  Destroyer(std::string id, std::string w) : Recorder(std::move(id)), when(std::move(w)) {}
  void Hit() {
    if (GameObject* t = target.Get()) scene().DestroyImmediate(*t);
  }
  void Awake() override {
    Recorder::Awake();
    if (when == "Awake") Hit();
  }
  void Start() override {
    Recorder::Start();
    if (when == "Start") Hit();
  }
};
}  // namespace

// What a waking build or a start pass still has in hand is kept until the pass ends, then dropped:
// a behaviour destroyed at once, or removed, before its turn never gets that turn.
TEST_F(SceneTest, BehavioursGoneBeforeTheirTurnNeverGetIt) {
  // Destroyed from an Awake of the same build, before its own Awake.
  Template t = [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("root");
    Destroyer& d = root.AddComponent<Destroyer>("killer", "Awake");
    GameObject& victim = s.CreateObject("victim", &root.transform());
    victim.AddComponent<Recorder>("victim");
    d.target = victim.ref();
    return root;
  };
  scene.Instantiate(t);
  // Destroyed from a Start of the same pass, before its own Start.
  GameObject& k = scene.CreateObject("k");
  GameObject& v = scene.CreateObject("v");
  k.AddComponent<Destroyer>("k", "Start").target = v.ref();
  v.AddComponent<Recorder>("v");
  // Removed in the frame it was added.
  GameObject& host = scene.CreateObject("host");
  scene.Destroy(host.AddComponent<Recorder>("removed"));
  scene.FlushDestroys();
  scene.RunPendingStarts();
  scene.RunPendingStarts();
  for (const char* never : {"victim.Awake", "victim.OnDestroy", "v.Start", "removed.Start"})
    EXPECT_EQ(std::count(trace.begin(), trace.end(), never), 0) << never;
  for (const char* once : {"killer.Start", "k.Start", "v.OnDestroy", "removed.OnDestroy"})
    EXPECT_EQ(std::count(trace.begin(), trace.end(), once), 1) << once;
  EXPECT_EQ(scene.Find("victim"), nullptr);
  EXPECT_EQ(scene.Find("v"), nullptr);
  EXPECT_EQ(host.GetComponent<Recorder>(), nullptr);
}

namespace {
// Destroys its target at once when it goes itself.
struct TakesAlong : Recorder {
  Ref<GameObject> target;
  using Recorder::Recorder;
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (GameObject* t = target.Get()) scene().DestroyImmediate(*t);
  }
};
}  // namespace

// A destroy hook that destroys at once, during a load, takes its target along without freeing what
// the load still has to go through: a later root, the rest of its own tree.
TEST_F(SceneTest, DestroyHookThatDestroysAtOnceDuringALoad) {
  scene.RegisterScene(1, [](Scene&) {});
  GameObject& p = scene.CreateObject("p");
  GameObject& later = scene.CreateObject("later");
  GameObject& child = scene.CreateObject("child", &p.transform());
  p.AddComponent<TakesAlong>("p").target = later.ref();
  child.AddComponent<TakesAlong>("child").target = p.ref();
  later.AddComponent<Recorder>("later");
  trace.clear();
  scene.LoadScene(1);
  scene.ApplyPendingLoad();
  EXPECT_EQ(trace, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "later.OnDisable", "later.OnDestroy",
                                             "child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(TransformStamp, MovesOfTheObjectOrAnyAncestorShowInTheWorldStamp) {
  StandaloneScene scene;
  Transform& top = scene.CreateObject("top").transform();
  Transform& mid = scene.CreateObject("mid", &top).transform();
  Transform& leaf = scene.CreateObject("leaf", &mid).transform();
  Transform& other = scene.CreateObject("other").transform();
  const std::vector<std::function<void()>> moves{
      [&] { top.SetPosition({1, 0, 0}); },   [&] { mid.SetLocalRotation(Euler(0, 90, 0)); },
      [&] { top.SetLocalScale({2, 2, 2}); }, [&] { leaf.Rotate({0, 0, 10}); },
      [&] { mid.SetParent(&other, true); },  [&] { leaf.SetLocalEulerAngles({5, 0, 0}); },
      [&] { other.Translate({0, 1, 0}); },
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::uint64_t seen = Transform::ChangeCounter();
    EXPECT_LE(leaf.worldChangeStamp(), seen);
    moves[i]();
    EXPECT_GT(leaf.worldChangeStamp(), seen) << "move " << i;
  }
  const std::uint64_t seen = Transform::ChangeCounter();
  top.SetPosition({3, 0, 0});  // no longer an ancestor
  leaf.SetSiblingIndex(0);     // order only
  EXPECT_LE(leaf.worldChangeStamp(), seen);
}

}  // namespace
