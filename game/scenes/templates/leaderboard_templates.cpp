#include "game/scenes/templates/leaderboard_templates.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/leaderboard_player_slot.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"

namespace game {
namespace {

using namespace palette;

constexpr float kRadius = 34;

/// Anchored at the row's left edge, centred vertically, placed by its own centre.
Placement Left(float x, float y, Vec2 size) { return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, y}, size}; }
Placement Right(float x, float y, Vec2 size) { return {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {x, y}, size}; }

/// One of the validation effects: hidden until the row is validated.
void Effect(LeaderboardPlayerSlot& slot, engine::ui::Image& fx) {
  fx.gameObject().SetActive(false);
  slot.m_FXValidation.push_back(fx.gameObject().ref());
}

}  // namespace

engine::Template LeaderboardRowTemplate(bool withScore, RowUse use) {
  return [withScore, use](engine::Scene& s) -> engine::GameObject& {
    const bool climb = use == RowUse::Climb;  // set up afresh by Initialize, validated at the end
    const bool playerFrame = use != RowUse::StandingsRival;
    const bool outline = use != RowUse::StandingsPlayer;
    const Vec2 size = kLeaderboardRowSize;
    const float h = size.y;
    engine::GameObject& root = s.CreateObject("Row");
    auto& rt = root.AddComponent<engine::ui::RectTransform>();
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    auto& slot = root.AddComponent<LeaderboardPlayerSlot>();
    engine::Transform& t = root.transform();
    const Placement fill = Placement::Fill();

    // Lit up when the player's new rank is confirmed: a warm glow behind the row.
    if (climb) {
      Placement glow = fill;
      glow.size = {36, 36};
      Effect(slot, UiPicture(s, t, "FXGlow", glow, Faded(kGold, 0.45f), art::Panel(size + Vec2(36, 36), kRadius + 18)));
    }

    auto& background = UiPicture(s, t, "Background", fill, kCard, art::Panel(size, kRadius));
    if (playerFrame) {
      auto& frame = UiPicture(s, t, "BackgroundPlayer", fill, kGold, art::Frame(size, kRadius, 5));
      frame.gameObject().SetActive(false);
      slot.m_BackgroundPlayer = frame.ref<engine::ui::Image>();
    }
    if (outline)
      slot.m_Outline =
          UiPicture(s, t, "Outline", fill, Faded(kInk, 0.10f), art::Frame(size, kRadius, 3)).gameObject().ref();

    const Vec2 badge{112, h - 24};
    auto& rankBackground =
        UiPicture(s, t, "RankBackground", Left(14 + badge.x / 2, 0, badge), Color::White(), art::Panel(badge, 24));
    auto& rank = UiLabel(s, rankBackground.transform(), "RankText", Placement::Fill(), "", kTypeLabel, kInk,
                         TextAlign::Center, true);

    // The medal's label takes the longest tier name ("Platinium") on one line.
    auto& medal = UiPicture(s, t, "Medal", Left(188, 9, {64, 64}), Color::White(), nullptr);
    medal.SetPreserveAspect(true);
    auto& medalText =
        UiLabel(s, t, "MedalText", Left(188, -34, {128, 28}), "", kTypeMicro, kSoftInk, TextAlign::Center, true);

    auto& flag = UiPicture(s, t, "Flag", Left(272, 0, {78, 52}), Color::White(), nullptr);
    flag.SetPreserveAspect(true);

    const float nameLeft = 326;
    // Room for a name of 16 characters on one line, and a score of five digits.
    const float scoreWidth = 150;
    const float nameRight = withScore ? scoreWidth + 20 : 30;
    auto& name = UiLabel(s, t, "Name", {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {nameLeft, 2}, {-(nameLeft + nameRight), h}},
                         "", kTypeSmall, kInk, TextAlign::Left, true);

    // Without a score the value still lives in the row (the standings save and build on it),
    // hidden: under a holder that stays hidden in the climb, whose set-up shows the score; the
    // standings never show it, so there the score is simply hidden.
    engine::Transform* scoreParent = &t;
    if (!withScore && climb) {
      engine::GameObject& holder = UiNode(s, t, "HiddenScore", fill);
      holder.SetActive(false);
      scoreParent = &holder.transform();
    }
    auto& score = UiLabel(s, *scoreParent, "Score", Right(-(scoreWidth / 2 + 24), 2, {scoreWidth, h}), "", kTypeBody,
                          kGold, TextAlign::Right, true);
    if (!withScore && !climb) score.gameObject().SetActive(false);

    if (climb) {
      Effect(slot, UiPicture(s, t, "FXRim", fill, kGold, art::Frame(size, kRadius, 9)));
      Effect(slot, UiPicture(s, t, "FXStarLeft", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {10, -6}, {54, 54}}, kGold,
                             art::IconSprite(art::Icon::Star)));
      Effect(slot, UiPicture(s, t, "FXStarRight", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -6}, {54, 54}}, kGold,
                             art::IconSprite(art::Icon::Star)));
    }

    slot.m_RankTxt = rank.ref<engine::ui::Text>();
    slot.m_FlagIcon = flag.ref<engine::ui::Image>();
    slot.m_PlayerName = name.ref<engine::ui::Text>();
    slot.m_Score = score.ref<engine::ui::Text>();
    slot.m_Background = background.ref<engine::ui::Image>();
    slot.m_RankBackground = rankBackground.ref<engine::ui::Image>();
    slot.m_Medal = medal.ref<engine::ui::Image>();
    slot.m_MedalText = medalText.ref<engine::ui::Text>();
    medal.gameObject().SetActive(false);
    medalText.gameObject().SetActive(false);
    return root;
  };
}

}  // namespace game
