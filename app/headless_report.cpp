#include "app/headless_report.hpp"

#include <nlohmann/json.hpp>

#include "engine/store/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/board/m_stack.hpp"
#include "game/levels/m_level.hpp"
#include "game/ui/home_screen_controller.hpp"
#include "game/ui/m_tut.hpp"
#include "game/ui/toggle_page.hpp"
#include "game/ui/ui_footer_controller.hpp"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

const char* Kind(const game::Block& b) {
  if (b.Bomb) return "bomb";
  if (b.Drawable) return "drawable";
  if (b.NotDrawable) return "notDrawable";
  if (b.Number) return "clue";
  return "none";
}

std::string State(const game::M_Level* level, const game::M_Input* input) {
  if (level && level->successShown()) return "success";
  if (level && level->failStarted()) return "fail";
  if (input && input->IsGameStart) return "playing";
  return "menu";
}

Json Parts(const game::M_Input* input) {
  Json parts = Json::array();
  if (!input) return parts;
  for (const auto& lists : input->blockLists) {
    Json cells = Json::array();
    for (const auto& cell : lists.BlockList) {
      if (!cell) continue;
      const game::Block* b = cell->GetComponent<game::Block>();
      if (!b) continue;
      Json c;
      c["name"] = cell->name();
      c["x"] = b->X();
      c["y"] = b->Y();
      c["kind"] = Kind(*b);
      c["active"] = b->ActiveBool;
      c["number"] = b->ConnectionNumber;
      c["current"] = b->CurrentConnectionNumber;
      c["flipped"] = b->Flipped;
      cells.push_back(std::move(c));
    }
    Json part;
    part["cells"] = std::move(cells);
    parts.push_back(std::move(part));
  }
  return parts;
}

Json Stacks(const game::M_Input& input) {
  Json stacks = Json::array();
  for (const auto& piece : input.StackObjects) {
    const game::M_Stack* s = piece ? piece->GetComponent<game::M_Stack>() : nullptr;
    if (!s) continue;
    Json j;
    j["id"] = s->StackObjectID;
    j["units"] = s->StackNumber;
    j["x"] = static_cast<int>(s->CurrentPosVector.x);
    j["y"] = static_cast<int>(s->CurrentPosVector.y);
    stacks.push_back(std::move(j));
  }
  return stacks;
}

/// What a node of the home path looks like: its picture on top wins.
const char* NodeLook(const game::LevelImageController& n) {
  if (n.openImage && n.openImage->activeSelf()) return "open";
  if (n.openPassedImage && n.openPassedImage->activeSelf()) return "passed";
  return "locked";
}

/// The home path (shown nodes lowest first, the stored "LastNode"), the footer's tab and page,
/// and the tutorial hand showing.
void AddMenu(Json& j, const engine::Scene& scene, const engine::PrefStore& prefs) {
  Json home;
  Json nodes = Json::array();
  if (const auto path = game::HomeScreenController::Instance()) {
    auto add = [&](const engine::Ref<game::LevelImageController>& n) {
      if (n && n->gameObject().activeSelf()) nodes.push_back(Json::array({n->LevelText(), NodeLook(*n)}));
    };
    for (auto it = path->downNodes.rbegin(); it != path->downNodes.rend(); ++it) add(*it);
    for (const auto& n : path->nodes) add(n);
  }
  home["nodes"] = std::move(nodes);
  home["lastNode"] = prefs.HasKey("LastNode") ? Json(prefs.GetInt("LastNode")) : Json(nullptr);
  j["home"] = std::move(home);

  Json footer;
  const auto bar = game::UIFooterController::Instance();
  footer["tab"] = bar && bar->_status == game::UIFooterController::Status::Leaderboard ? "Leaderboard" : "Home";
  footer["page"] = nullptr;
  for (const game::TogglePage* page : scene.FindObjectsOfType<game::TogglePage>())
    if (page->shown()) footer["page"] = page->gameObject().name();
  j["footer"] = std::move(footer);

  j["tutorialHand"] = nullptr;
  if (const game::M_Tut* tut = scene.FindObjectOfType<game::M_Tut>())
    if (const auto hand = tut->shownHand()) j["tutorialHand"] = *hand;
}

}  // namespace

std::string BuildHeadlessReport(engine::Runtime& runtime, const RunRecord& record) {
  const game::M_Level* level = game::M_Level::I.Get();
  const game::M_Input* input = game::M_Input::I.Get();
  Json j;
  j["level"] = level ? level->PrefabName : "";
  j["label"] = level ? level->Label() : "";
  j["state"] = State(level, input);
  j["failReason"] = level && level->FailInfoText ? level->FailInfoText->text() : "";
  j["currentPart"] = input ? input->CurrentPart : 0;
  if (input && input->hardLevel.HardLevel) {
    j["movesLeft"] = input->hardLevel.HardLevelMoveNumber;
  } else {
    j["movesLeft"] = nullptr;
  }
  j["parts"] = Parts(input);
  if (input && input->StackControlPart) j["stacks"] = Stacks(*input);
  j["sounds"] = record.sounds;
  Json reports = Json::array();
  for (const auto& r : record.reports) reports.push_back(Json::parse(r.ToJson()));
  j["reports"] = std::move(reports);
  Json prefs = Json::object();
  for (const auto& e : runtime.prefs().All()) {
    std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
  }
  j["prefs"] = std::move(prefs);
  AddMenu(j, runtime.scene(), runtime.prefs());
  j["errors"] = record.errors;
  j["warnings"] = record.warnings;
  return j.dump(2);
}

}  // namespace app
