/*
 * Reports the leaderboard from three sides: the stored numbers, the rows of the layout view and
 * the standings table, and the name menu's field. Components are looked up among all the scene's
 * objects, so a hidden leaderboard is reported too. Both tables are collected as slot pointers
 * with a player mark, sorted by position and then written as rows; a missing component gives empty
 * or false members.
 */
#include "app/leaderboard_report.hpp"

#include <algorithm>

#include "engine/store/pref_store.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/leaderboard_layout_view.hpp"
#include "game/leaderboard/player_name_menu_controller.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using game::LeaderboardPlayerSlot;

// Null means never stored, which GetInt alone could not tell from its default.
Json StoredInt(const engine::PrefStore& prefs, const char* key) {
  if (!prefs.HasKey(key)) return nullptr;
  return prefs.GetInt(key);
}

// The player's row has a fourth element, true; a rival's row ends after three, so the length tells
// them apart.
Json Row(const LeaderboardPlayerSlot& row, bool player) {
  Json r = Json::array({row.RankText(), row.NameText(), row.ScoreText()});
  if (player) r.push_back(true);
  return r;
}

/// Found whether their objects are shown or not.
template <class T>
T* FindAnywhere(engine::Scene& scene) {
  // Takes the first match in scene order, passing over objects already marked for destruction but
  // still listed.
  for (engine::GameObject* o : scene.AllObjects())
    if (T* t = o->GetComponent<T>(); t && !o->pendingDestroy()) return t;
  return nullptr;
}

/// Top first by where the rows stand; the player's row before a rival it passes over.
void TopFirst(std::vector<std::pair<const LeaderboardPlayerSlot*, bool>>& rows) {
  // Heights 10 and 30 for rivals and 30 for the player give player, rival 30, rival 10. The stable
  // sort keeps rivals at equal height in slot order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    const float ya = a.first->AnchoredPosition().y, yb = b.first->AnchoredPosition().y;
    if (ya != yb) return ya > yb;
    return a.second && !b.second;
  });
}

}  // namespace

Json LeaderboardReport(engine::Runtime& runtime) {
  engine::Scene& scene = runtime.scene();
  const engine::PrefStore& prefs = runtime.prefs();
  Json j;
  j["rank"] = StoredInt(prefs, "LeaderboardPlayerRank");
  j["score"] = StoredInt(prefs, "LeaderboardPlayerScore");
  j["playerScore"] = StoredInt(prefs, "PlayerScore");

  const auto* standings = FindAnywhere<game::StaticLeaderboardController>(scene);
  j["name"] = standings && standings->playerSlot ? standings->playerSlot->NameText() : "";

  const auto* view = FindAnywhere<game::LeaderboardLayoutView>(scene);
  j["climbing"] = view && view->climbing();
  Json rows = Json::array();
  if (view) {
    std::vector<std::pair<const LeaderboardPlayerSlot*, bool>> shown;
    // Rows that are Gone are left out here, while the standings below list every slot that is set.
    for (const auto& s : view->m_Slots)
      if (s && !s->Gone()) shown.emplace_back(s.Get(), false);
    if (view->m_PlayerSlot && !view->m_PlayerSlot->Gone()) shown.emplace_back(view->m_PlayerSlot.Get(), true);
    TopFirst(shown);
    for (const auto& [row, player] : shown) rows.push_back(Row(*row, player));
  }
  j["view"] = std::move(rows);

  Json table = Json::array();
  if (standings) {
    std::vector<std::pair<const LeaderboardPlayerSlot*, bool>> shown;
    for (const auto& s : standings->slots)
      if (s) shown.emplace_back(s.Get(), false);
    if (standings->playerSlot) shown.emplace_back(standings->playerSlot.Get(), true);
    TopFirst(shown);
    for (const auto& [row, player] : shown) table.push_back(Row(*row, player));
  }
  j["standings"] = std::move(table);

  Json field;
  const auto* names = FindAnywhere<game::PlayerNameMenuController>(scene);
  // An absent menu and an empty field both read as "".
  field["text"] = names && names->inputField ? names->inputField->text() : "";
  field["placeholder"] = names && names->placeHolder ? names->placeHolder->text() : "";
  field["hint"] = names && names->hint ? names->hint->text() : "";
  j["nameField"] = std::move(field);
  return j;
}

}  // namespace app
