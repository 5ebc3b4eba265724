// The path is a column of nodes 300 apart in a tall content rectangle that the player drags and
// flicks; the nodes wind left and right, each with the road up to the node above it.
#include "game/scenes/screens/home_path.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/store/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/ui/home_screen_controller.hpp"
#include "game/ui/level_image_controller.hpp"
#include "game/ui/orientation_switch.hpp"

namespace game {
namespace {

using namespace palette;

constexpr int kNodes = 7;       // the last passed level, the open one and five to come
constexpr int kDownNodes = 6;   // passed levels below
constexpr float kSway = 170;    // how far the path winds left and right
constexpr float kMargin = 260;  // content beyond the outermost nodes
constexpr float kRoadWidth = 30;
constexpr float kNodeSize = 150;
constexpr float kOpenSize = 190;
/// Where the open node sits in the view after a refresh, as a fraction of the view's height.
constexpr float kOpenNodeInView = 0.5f;

const engine::Color kRoadLocked{1, 1, 1, 0.14f};
const engine::Color kLockedFace = kCardRaised;

/// Places run …, -1, 0, 1, … from the last passed node; the path winds through them.
float SwayAt(int place) {
  const int phase = ((place % 4) + 4) % 4;
  return phase == 1 ? kSway : phase == 3 ? -kSway : 0.0f;
}

float PlaceY(int place) { return HomeScreenController::kFirstNodeY + HomeScreenController::kSpacing * place; }

/// A road from the node's centre to the centre of the node above it.
engine::ui::Image& Road(engine::Scene& s, Transform& node, const std::string& name, int place,
                        const engine::Color& color) {
  const float dx = SwayAt(place + 1) - SwayAt(place);
  const float dy = HomeScreenController::kSpacing;
  auto& road =
      UiPicture(s, node, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {kRoadWidth, std::hypot(dx, dy)}}, color,
                art::Panel({kRoadWidth, std::hypot(dx, dy)}, kRoadWidth / 2));
  // Positive turns about z carry +y towards -x.
  const float degrees = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
  road.transform().SetLocalEulerAngles({0, 0, degrees});
  return road;
}

/// One node: its roads first (drawn beneath), then the locked, passed and open looks, then the number.
LevelImageController& BuildNode(engine::Scene& s, Transform& content, const std::string& name, int place,
                                const GameContent& c) {
  GameObject& node = UiNode(s, content, name, Centre({SwayAt(place), PlaceY(place)}, {kOpenSize, kOpenSize}));
  Transform& t = node.transform();
  auto& n = node.AddComponent<LevelImageController>();
  n.closeRoad = Road(s, t, "CloseRoad", place, kRoadLocked).gameObject().ref();
  n.openPassedRoad = Road(s, t, "OpenPassedRoad", place, kMint).gameObject().ref();
  n.openRoad = Road(s, t, "OpenRoad", place, kCoral).gameObject().ref();

  auto& locked = UiPicture(s, t, "CloseImage", Centre({0, 0}, {kNodeSize, kNodeSize}), kLockedFace, art::Disc());
  UiPicture(s, locked.transform(), "Lock", Centre({0, -46}, {30, 30}), kFaintInk, c.lockSprite);
  auto& passed = UiPicture(s, t, "OpenPassedImage", Centre({0, 0}, {kNodeSize, kNodeSize}), kMint, art::Disc());
  UiPicture(s, passed.transform(), "Rim", Centre({0, 0}, {kNodeSize, kNodeSize}), Color{1, 1, 1, 0.35f},
            art::Ring(0.06f));
  auto& open = UiPicture(s, t, "OpenImage", Centre({0, 0}, {kOpenSize, kOpenSize}), kCoral, art::Disc());
  UiPicture(s, open.transform(), "Glow", Centre({0, 0}, {kOpenSize + 60, kOpenSize + 60}),
            Color{kCoral.r, kCoral.g, kCoral.b, 0.28f}, art::Disc());
  UiPicture(s, open.transform(), "Rim", Centre({0, 0}, {kOpenSize, kOpenSize}), Color{1, 1, 1, 0.55f},
            art::Ring(0.05f));
  auto& label = UiLabel(s, t, "Number", Centre({0, 6}, {kOpenSize, 100}), "", kTypeTitle, kInk,
                        engine::render::TextAlign::Center, true);

  n.closeImage = locked.gameObject().ref();
  n.openPassedImage = passed.gameObject().ref();
  n.openImage = open.gameObject().ref();
  n._text = label.ref<engine::ui::Text>();
  n.openPassedRoad->SetActive(false);
  n.openRoad->SetActive(false);
  n.openPassedImage->SetActive(false);
  n.openImage->SetActive(false);
  // Over the pictures, so that a tap anywhere on the node reaches it; a drag of the path that
  // starts on it cancels the tap.
  auto& tap = UiPanel(s, t, "PathNode", Centre({0, 0}, {kOpenSize, kOpenSize}), Color{1, 1, 1, 0});
  tap.gameObject().AddComponent<engine::ui::Button>();
  n.tapTarget = tap.gameObject().ref();
  return n;
}

void ListenForTaps(LevelImageController& node, HomeScreenController& home) {
  auto* button = node.tapTarget ? node.tapTarget->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  button->onClick.AddListener([n = node.ref<LevelImageController>(), h = home.ref<HomeScreenController>()] {
    if (n && h) h->TapNode(*n);
  });
}

}  // namespace

HomeScreenController& BuildHomePath(engine::Scene& s, Transform& page, const Placement& where,
                                    const Placement& landscape, OrientationSwitch& orientation, const GameContent& c) {
  // The viewport catches the drags (an invisible image) and clips the nodes.
  auto& viewport = UiPanel(s, page, "HomePath", where, engine::Color{1, 1, 1, 0});
  viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
  auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetMovementType(engine::ui::MovementType::Elastic);
  scroll.SetInertia(true);

  const float bottom = PlaceY(-kDownNodes) - kMargin;
  const float top = PlaceY(kNodes - 1) + kMargin;
  const float height = top - bottom;
  // Content y 0 is the path's own origin, so the node positions read as authored.
  GameObject& content = UiNode(s, viewport.transform(), "Content",
                               {{0.5f, 0}, {0.5f, 0}, {0.5f, -bottom / height}, {0, -bottom}, {1080, height}});
  auto& contentRect = *content.GetComponent<engine::ui::RectTransform>();
  scroll.SetContent(&contentRect);
  scroll.SetViewport(viewport.gameObject().GetComponent<engine::ui::RectTransform>());

  auto& home = page.gameObject().AddComponent<HomeScreenController>();
  home.scroll = scroll.ref<engine::ui::ScrollRect>();
  home.readLevelsPassed = [](const engine::PrefStore& prefs) {
    // The level start has already warned about a value outside the range.
    return ClampLevelCounter(prefs.GetInt("MainLevelNumber"));
  };
  // Lowest first, so that each road is drawn beneath the node it leads to.
  home.downNodes.resize(kDownNodes);
  for (int i = kDownNodes - 1; i >= 0; --i) {
    LevelImageController& n = BuildNode(s, content.transform(), "DownNode" + std::to_string(i), -(i + 1), c);
    n.gameObject().SetActive(false);
    home.downNodes[static_cast<std::size_t>(i)] = n.ref<LevelImageController>();
    ListenForTaps(n, home);
  }
  for (int i = 0; i < kNodes; ++i) {
    LevelImageController& n = BuildNode(s, content.transform(), "Node" + std::to_string(i), i, c);
    home.nodes.push_back(n.ref<LevelImageController>());
    ListenForTaps(n, home);
  }

  // The open node a little below the middle of the view, the passed ones under it.
  const auto targetFor = [bottom, height](float view) {
    const float viewBottom = PlaceY(1) - kOpenNodeInView * view;
    return engine::Vec2{0.5f, (viewBottom - bottom) / (height - view)};
  };
  home.targetPosition = targetFor(where.size.y);
  UiOrient(orientation, viewport.gameObject(), landscape);
  // A view of another height keeps the open node where it belongs.
  orientation.OnChange([controller = home.ref<HomeScreenController>(), targetFor, portrait = where.size.y,
                        wide = landscape.size.y](bool isLandscape) {
    if (!controller) return;
    controller->targetPosition = targetFor(isLandscape ? wide : portrait);
    if (controller->scroll) controller->scroll->SetNormalizedPosition(controller->targetPosition);
  });
  return home;
}

}  // namespace game
