// The menu's leaderboard page: the standings rows, the player's name field, a way back.
#include "game/scenes/screens/leaderboard_standings.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/player_name_menu_controller.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"
#include "game/scenes/content/leaderboard_content.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/scenes/templates/leaderboard_templates.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

/// One fixed row of the standings at a row position (0 at the top).
LeaderboardPlayerSlot& StandingsRow(Scene& s, Transform& list, const engine::Template& made, int position, float pitch,
                                    const std::string& name) {
  GameObject& row = s.Instantiate(made, &list);
  row.SetName(name);
  auto* slot = row.GetComponent<LeaderboardPlayerSlot>();
  slot->SetAnchoredPosition({0, -kLeaderboardRowSize.y / 2 - pitch * static_cast<float>(position)});
  row.SetActive(false);
  return *slot;
}

/// The name bar at the bottom of the page; returns its controller.
PlayerNameMenuController& BuildNameBar(Scene& s, Transform& page) {
  // Between the last row and the footer tab that rises above the footer (36 into the page).
  GameObject& nameBar = UiNode(s, page, "PlayerNameMenu", Bottom({0, 145}, {920, 130}));
  auto& names = nameBar.AddComponent<PlayerNameMenuController>();
  // The caption says how long a name may be, and what the field left out.
  auto& caption = UiLabel(s, nameBar.transform(), "NameCaption", Top({0, -16}, {900, 32}), "YOUR NAME", kTypeCaption,
                          kFaintInk, TextAlign::Center, true);
  auto& input =
      UiInputField(s, nameBar.transform(), "PlayerNameField", Bottom({-130, 45}, {620, 90}), "Enter Name!", 16);
  names.hint = caption.ref<engine::ui::Text>();
  names.hintColor = kFaintInk;
  names.refusedColor = kRose;
  names.inputField = input.ref<engine::ui::InputField>();
  if (auto* placeholder = dynamic_cast<engine::ui::Text*>(input.placeholder()))
    names.placeHolder = placeholder->ref<engine::ui::Text>();
  engine::Ref<PlayerNameMenuController> namesRef = names.ref<PlayerNameMenuController>();
  UiFaceButton(s, nameBar.transform(), "SaveNameButton", Bottom({330, 45}, {240, 90}), "SAVE", kMint, nullptr,
               [namesRef] {
                 if (namesRef) namesRef->SaveName();
               });
  return names;
}

}  // namespace

PlayerNameMenuController& BuildStandings(Scene& s, Transform& canvas, Transform& page,
                                         const LeaderboardContent& content) {
  const int rivals = content.data->slotCount - 1;
  const int p = content.data->playerSlotIndex;
  const float pitch = kLeaderboardRowSize.y + content.data->margin;

  GameObject& host = UiNode(s, canvas, "Standings", Placement::Fill());
  auto& standings = host.AddComponent<StaticLeaderboardController>();
  auto& backdrop = UiPanel(s, page, "StandingsBackdrop", Placement::Fill(), kCardDeep);
  Transform& t = backdrop.transform();
  UiLabel(s, t, "Title", Top({0, -130}, {1000, 120}), "LEADERBOARD", kTypeBanner, kInk, TextAlign::Center, true);
  auto& hint = UiLabel(s, t, "KeepClimbing", Top({0, -220}, {1000, 60}), "every win moves you up the board", kTypeBody,
                       kSoftInk);
  hint.gameObject().SetActive(false);

  // Below the settings button beside the header row.
  GameObject& list =
      UiNode(s, t, "Rows", Top({0, -290}, {kLeaderboardRowSize.x, pitch * static_cast<float>(rivals + 1)}));
  list.GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 1});
  // Only the set of rows the controller takes at its creation (by the rank data's scoreStatus):
  // the other set would stay hidden for good, so it is left empty.
  const bool withScore = content.rankData && content.rankData->scoreStatus;
  const std::string kind = withScore ? "Score" : "NoScore";
  auto& rows = withScore ? standings.slotsWithScore : standings.slotsNoScore;
  const engine::Template rival = LeaderboardRowTemplate(withScore, RowUse::StandingsRival);
  for (int i = 0; i < rivals; ++i) {
    const int position = i <= p ? i : i + 1;
    auto& row = StandingsRow(s, list.transform(), rival, position, pitch, "Rival" + kind + std::to_string(i));
    if (row.m_Background) row.m_Background->SetColor(kCard);
    if (row.m_RankBackground) row.m_RankBackground->SetColor(kPlate);
    rows.push_back(row.ref<LeaderboardPlayerSlot>());
  }
  auto& player = StandingsRow(s, list.transform(), LeaderboardRowTemplate(withScore, RowUse::StandingsPlayer), p + 1,
                              pitch, "Player" + kind);
  player.isPlayer = true;
  if (player.m_Background) player.m_Background->SetColor(kCardPlayer);
  if (player.m_RankBackground) player.m_RankBackground->SetColor(kCoral);
  (withScore ? standings.playerScoreSlot : standings.playerNoScoreSlot) = player.ref<LeaderboardPlayerSlot>();
  PlayerNameMenuController& names = BuildNameBar(s, t);

  standings._background = backdrop.ref<engine::ui::Image>();
  standings._backgrounds = content.backgrounds;
  standings._sprites = content.flagPool->flags;
  standings.m_RankData = content.rankData;
  standings.m_PseudoPool = content.pseudoPool;
  standings.m_FlagPool = content.flagPool;
  standings.playerFlag = content.playerFlag;
  standings._leaderboardData = content.data;
  standings.rowTop = -kLeaderboardRowSize.y / 2;
  standings.rowPitch = pitch;
  standings.text = hint.gameObject().ref();
  return names;
}

void BuildStandingsPage(InterfaceBuild& b, Transform& root) {
  if (!b.content.leaderboard) return;  // a broken configuration: the page stays empty
  Scene& s = b.scene;
  PlayerNameMenuController& names = BuildStandings(s, b.canvas, root, *b.content.leaderboard);
  engine::Ref<PlayerNameMenuController> namesRef = names.ref<PlayerNameMenuController>();
  // Landscape: the title over the name bar on the left, the rows on the right.
  Transform& backdrop = *names.transform().parent();
  for (int i = 0; i < backdrop.childCount(); ++i) {
    GameObject& o = backdrop.GetChild(i).gameObject();
    const Vec2 size = o.GetComponent<engine::ui::RectTransform>()->sizeDelta();
    if (o.name() == "Title") UiOrient(b.orientation, o, Centre({-kLandscapeColumnX, 160}, size));
    if (o.name() == "KeepClimbing") UiOrient(b.orientation, o, Centre({-kLandscapeColumnX, 70}, size));
    if (o.name() == "Rows")
      UiOrient(b.orientation, o, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kLandscapeColumnX, 0}, size});
    if (&o == &names.gameObject()) UiOrient(b.orientation, o, Centre({-kLandscapeColumnX, -120}, size));
  }
  // The field asks for a name afresh each time the menu opens.
  b.screens.OnChange([namesRef](Screen shown) {
    if (shown == Screen::Menu && namesRef) namesRef->ResetField();
  });
}

}  // namespace game
