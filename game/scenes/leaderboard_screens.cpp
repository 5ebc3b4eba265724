/*
 * Builds two leaderboard views as object trees and wires their controllers to the loaded content.
 * The climb is a card on the success screen with an empty, clipped column for the animated view
 * and a driver that refers to that view. The standings are a full-screen page of fixed rows, made
 * in a scored and an unscored set, with a name field and buttons to open and close it. Both take
 * their rows from LeaderboardRowTemplate and space them by row height plus margin. Button handlers
 * hold Refs and test them before use.
 */
#include "game/scenes/leaderboard_screens.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/leaderboard.hpp"
#include "game/leaderboard/leaderboard_layout_view.hpp"
#include "game/leaderboard/player_name_menu_controller.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"
#include "game/scenes/interface_art.hpp"
#include "game/scenes/interface_kit.hpp"
#include "game/scenes/leaderboard_content.hpp"
#include "game/scenes/leaderboard_templates.hpp"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::render::TextAlign;

const Color kInk = Color::White();
const Color kSoftInk{0.80f, 0.84f, 0.95f, 1};
const Color kFaintInk{1, 1, 1, 0.45f};
const Color kCardDeep = engine::ColorFromHex("#1B2034");
const Color kSky = engine::ColorFromHex("#4FA3D9");
const Color kMint = engine::ColorFromHex("#5CCB8F");

// Shared by the climb node and the card inside it, so the two cover the same area.
constexpr Vec2 kClimbSize{1000, 1000};

// The pivot is the middle, so the position gives the centre: Top({0, -130}, {1000, 120}) spans 70
// to 190 units below the parent's top edge.
Placement Top(Vec2 position, Vec2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size}; }
// Offsets count upwards from the bottom edge: a height of 200 at 250 spans 150 to 350.
Placement Bottom(Vec2 position, Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, size}; }
Placement Centre(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

/// Soft edges over a clipped list, in the colour of the card beneath.
void FadeEdges(Scene& s, Transform& card, const Color& color, float height) {
  // Anchored to both top corners with the pivot on the edge, so it follows the card's width and
  // hangs down by the given height.
  UiPicture(s, card, "FadeTop", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}, color, art::FadeDown());
  auto& bottom = UiPicture(s, card, "FadeBottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}}, color,
                           art::FadeDown());
  bottom.transform().SetLocalEulerAngles({0, 0, 180});
}

/// One fixed row of the standings at a row position (0 at the top).
LeaderboardPlayerSlot& StandingsRow(Scene& s, Transform& list, bool withScore, int position, float pitch,
                                    const std::string& name) {
  GameObject& row = s.Instantiate(LeaderboardRowTemplate(withScore), &list);
  row.SetName(name);
  // The row template must carry a LeaderboardPlayerSlot, because the pointer is used without a
  // test.
  auto* slot = row.GetComponent<LeaderboardPlayerSlot>();
  // Positions count rows, and y is the row's centre. With rows 100 high and a pitch of 110,
  // position 2 lies at -50 - 220 = -270.
  slot->SetAnchoredPosition({0, -kLeaderboardRowSize.y / 2 - pitch * static_cast<float>(position)});
  // The scored and unscored sets use the same positions, so rows start hidden rather than on top
  // of each other.
  row.SetActive(false);
  return *slot;
}

}  // namespace

void BuildLeaderboardClimb(Scene& s, Transform& successScreen, const LeaderboardContent& content,
                           GameObject& nextButton) {
  // The distance between the centres of neighbouring rows.
  const float pitch = kLeaderboardRowSize.y + content.data->margin;
  // The driver's object grows in when the success screen shows.
  GameObject& climb = UiNode(s, successScreen, "LeaderboardClimb", Top({0, -1110}, kClimbSize));
  // Zero scale hides the card with its node, yet leaves the object itself active.
  climb.transform().SetLocalScale({0, 0, 0});
  auto& card = UiCard(s, climb.transform(), "LeaderboardCard", Centre({0, 0}, kClimbSize), kCardDeep, 48);
  // The card is decoration and must not catch the pointer.
  card.SetRaycastTarget(false);
  GameObject& viewport = UiNode(s, card.transform(), "Viewport", Placement::Fill());
  // The viewport fills the card, so rows outside the card's rectangle are cut off.
  viewport.AddComponent<engine::ui::RectMask2D>();
  // Rows are placed by their centres from the container's top: half a row up, the focused
  // column's first pitch is the band where new rivals come in under the fade.
  GameObject& offset = UiNode(s, viewport.transform(), "Column", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                                                   {0, kLeaderboardRowSize.y / 2},
                                                                   {kLeaderboardRowSize.x, 0}});
  // The half-row shift stays in the parent, so this node's own position starts at zero.
  GameObject& column = UiNode(s, offset.transform(), "SlotParent", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                                     {kLeaderboardRowSize.x, 0}});
  FadeEdges(s, viewport.transform(), kCardDeep, pitch * 0.7f);

  auto& view = card.gameObject().AddComponent<LeaderboardLayoutView>();
  view.m_SlotParent = column.GetComponentRef<engine::ui::RectTransform>();
  view.m_rankData = content.rankData;
  view.m_SlotScorePrefab = LeaderboardRowTemplate(true);
  view.m_SlotNoScorePrefab = LeaderboardRowTemplate(false);
  view.m_LeaderboardData = content.data;
  view.m_LeaderboardAnimationData = content.animation;
  view.m_PseudoPool = content.pseudoPool;
  view.m_FlagPool = content.flagPool;
  view.NextButton = nextButton.ref();
  // The view already has its reference to the button, through which it can be shown again.
  nextButton.SetActive(false);

  // The driver sits on the scaled node and the view on the card below it, so the driver needs this
  // explicit reference.
  auto& driver = climb.AddComponent<Leaderboard>();
  driver.playerFlag = content.playerFlag;
  driver.leaderboard = view.ref<LeaderboardLayoutView>();
}

void BuildStandingsPage(Scene& s, Transform& canvas, const LeaderboardContent& content, Transform& menu) {
  // One of the slots belongs to the player.
  const int rivals = content.data->slotCount - 1;
  const int p = content.data->playerSlotIndex;
  const float pitch = kLeaderboardRowSize.y + content.data->margin;

  // The controller's node stays active, so that the page is filled when the scene starts even
  // while the page itself is hidden.
  GameObject& root = UiNode(s, canvas, "Standings", Placement::Fill());
  auto& standings = root.AddComponent<StaticLeaderboardController>();
  auto& page = UiPanel(s, root.transform(), "LeaderboardPage", Placement::Fill(), kCardDeep);
  Transform& t = page.transform();
  UiLabel(s, t, "Title", Top({0, -130}, {1000, 120}), "LEADERBOARD", 84, kInk, TextAlign::Center, true);
  auto& hint = UiLabel(s, t, "KeepClimbing", Top({0, -220}, {1000, 60}), "every win moves you up the board", 38,
                       kSoftInk);
  hint.gameObject().SetActive(false);

  GameObject& list = UiNode(s, t, "Rows", Top({0, -290}, {kLeaderboardRowSize.x, pitch * static_cast<float>(rivals + 1)}));
  // With the pivot at the top middle, the list's -290 marks its top edge, and the rows run down
  // from there.
  list.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 1});
  for (const bool withScore : {true, false}) {
    auto& rows = withScore ? standings.slotsWithScore : standings.slotsNoScore;
    const std::string kind = withScore ? "Score" : "NoScore";
    for (int i = 0; i < rivals; ++i) {
      // Leaves position p + 1 free for the player. With 8 slots and p = 3, rivals 0 to 3 take
      // positions 0 to 3, the player takes 4, and rivals 4 to 6 take 5 to 7.
      const int position = i <= p ? i : i + 1;
      rows.push_back(StandingsRow(s, list.transform(), withScore, position, pitch, "Rival" + kind + std::to_string(i))
                         .ref<LeaderboardPlayerSlot>());
    }
    auto& player = StandingsRow(s, list.transform(), withScore, p + 1, pitch, "Player" + kind);
    player.isPlayer = true;
    if (player.m_Outline) player.m_Outline->SetActive(false);
    // The parts of a row are tested before use, since a template may lack them.
    if (player.m_Background) player.m_Background->SetColor(engine::ColorFromHex("#3B4A86"));
    if (player.m_RankBackground) player.m_RankBackground->SetColor(engine::ColorFromHex("#FF8A5B"));
    (withScore ? standings.playerScoreSlot : standings.playerNoScoreSlot) = player.ref<LeaderboardPlayerSlot>();
  }
  // Walks the rival lists only, so the player rows keep the colours set above. The list holds
  // pointers, which avoids copying the vectors.
  for (const auto* rows : {&standings.slotsWithScore, &standings.slotsNoScore})
    for (const auto& row : *rows) {
      if (row->m_Background) row->m_Background->SetColor(engine::ColorFromHex("#262C44"));
      if (row->m_RankBackground) row->m_RankBackground->SetColor(engine::ColorFromHex("#3A4160"));
    }

  // The player's name.
  GameObject& nameBar = UiNode(s, t, "PlayerNameMenu", Bottom({0, 250}, {920, 200}));
  auto& names = nameBar.AddComponent<PlayerNameMenuController>();
  UiLabel(s, nameBar.transform(), "NameCaption", Top({0, -20}, {900, 50}), "YOUR NAME", 34, kFaintInk,
          TextAlign::Center, true);
  auto& input = UiInputField(s, nameBar.transform(), "PlayerNameField", Bottom({-130, 60}, {620, 110}),
                             "Enter Name!", 16);
  names.inputField = input.ref<engine::ui::InputField>();
  // The placeholder may be absent or not a Text; the controller's placeHolder is then left unset.
  if (auto* placeholder = dynamic_cast<engine::ui::Text*>(input.placeholder()))
    names.placeHolder = placeholder->ref<engine::ui::Text>();
  // The handlers below capture this Ref by value, as a reference to the local variable would
  // dangle once this function returns.
  engine::Ref<PlayerNameMenuController> namesRef = names.ref<PlayerNameMenuController>();
  UiFaceButton(s, nameBar.transform(), "SaveNameButton", Bottom({330, 60}, {240, 110}), "SAVE", kMint, nullptr,
               [namesRef] {
                 if (namesRef) namesRef->SaveName();
               });

  engine::Ref<GameObject> pageRef = page.gameObject().ref();
  // Anchor and pivot are both the top left corner, so the button starts 36 units in and 30 down.
  // Its caption is empty because the cross is added as a child.
  auto& close = UiButton(s, t, "StandingsCloseButton", {{0, 1}, {0, 1}, {0, 1}, {36, -30}, {124, 124}}, "", Color{1, 1, 1, 0.14f},
           art::Panel({124, 124}, 36), [pageRef] {
             if (pageRef) pageRef->SetActive(false);
           });
  // The icon takes no pointer, so a click on it still reaches the button. It leaves 30 units free
  // on each side.
  UiPicture(s, close.transform(), "Icon", Centre({0, 0}, {64, 64}), kInk, art::IconSprite(art::Icon::Cross));
  // Hides the page but not its parent, which holds the standings controller.
  page.gameObject().SetActive(false);

  // Placed on the menu, because a button on the hidden page could not open it.
  UiFaceButton(s, menu, "LeaderboardButton", Centre({0, -340}, {600, 150}), "LEADERBOARD", kSky,
               art::IconSprite(art::Icon::Star), [pageRef, namesRef] {
                 if (!pageRef) return;
                 // The page is shown first and the name field is reset after that, on each
                 // opening.
                 pageRef->SetActive(true);
                 if (namesRef) namesRef->ResetField();
               });

  // The controller fills the page when the scene starts, so these members must be set before then.
  standings._background = page.ref<engine::ui::Image>();
  standings._backgrounds = content.backgrounds;
  standings._sprites = content.flagPool->flags;
  standings.m_RankData = content.rankData;
  standings.m_PseudoPool = content.pseudoPool;
  standings.m_FlagPool = content.flagPool;
  standings.playerFlag = content.playerFlag;
  standings._leaderboardData = content.data;
  // The controller gets the hint's object rather than its text component, so it can switch the
  // hidden line on.
  standings.text = hint.gameObject().ref();
}

}  // namespace game
