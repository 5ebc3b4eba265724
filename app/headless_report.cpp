/*
 * Builds the JSON text that describes the game at the moment of the call. The level and input
 * objects supply the state of play, the RunRecord what was heard and logged, and the runtime the
 * preferences and counters; helpers turn each group into its own array or object. Either game
 * object may be absent, so reads through them are guarded and fall back to null, 0, false or an
 * empty value. The JSON type keeps insertion order, so the order of the statements is the order of
 * the keys in the output.
 */
#include "app/headless_report.hpp"

#include <nlohmann/json.hpp>

#include "app/daily_report.hpp"
#include "app/leaderboard_report.hpp"
#include "app/prefs_json.hpp"
#include "engine/core/utf8.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/board/m_stack.hpp"
#include "game/levels/m_level.hpp"
#include "game/ui/home_screen_controller.hpp"
#include "game/ui/m_tut.hpp"
#include "game/ui/quit_dialog.hpp"
#include "game/ui/screen_owner.hpp"
#include "game/ui/ui_footer_controller.hpp"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Names, texts, stored values and log lines can come from outside (level files, scripts, the data
// folder): one malformed byte would make the whole report unwritable.
std::string Text(std::string_view s) { return engine::MakeValidUtf8(s); }

// Keeps the order and number of lines; only their bytes are made valid.
std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& line : lines) out.push_back(Text(line));
  return out;
}

// The first flag that is set decides, so the order matters: a block with both Bomb and Number set
// is reported as "bomb".
const char* Kind(const game::Block& b) {
  if (b.Bomb) return "bomb";
  if (b.Drawable) return "drawable";
  if (b.NotDrawable) return "notDrawable";
  if (b.Number) return "clue";
  return "none";
}

// The end states are tested before IsGameStart, so a finished level is not called "playing" even
// if that flag is still set. Success wins over fail, and with neither object present the answer is
// "menu".
std::string State(const game::M_Level* level, const game::M_Input* input) {
  if (level && level->successShown()) return "success";
  if (level && level->failStarted()) return "fail";
  if (input && input->IsGameStart) return "playing";
  return "menu";
}

// A part without usable cells still gets its entry, so an index in "parts" matches the index in
// blockLists. Cells that are unset or carry no Block are skipped, so within a part a cell is
// identified by its x and y, not by its place in the array.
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
      c["name"] = Text(cell->name());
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
    // The cast drops the fraction toward zero: 2.9 becomes 2 and -0.5 becomes 0.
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
    // downNodes is walked backwards and nodes forwards: d0, d1 and n0, n1 come out as d1, d0, n0,
    // n1. Unset and inactive nodes are left out by `add`.
    for (auto it = path->downNodes.rbegin(); it != path->downNodes.rend(); ++it) add(*it);
    for (const auto& n : path->nodes) add(n);
  }
  home["nodes"] = std::move(nodes);
  // HasKey separates a stored 0 from a value that was never stored, which is reported as null.
  home["lastNode"] = prefs.HasKey("LastNode") ? Json(prefs.GetInt("LastNode")) : Json(nullptr);
  j["home"] = std::move(home);

  Json footer;
  const auto bar = game::UIFooterController::Instance();
  footer["tab"] = bar && bar->_status == game::UIFooterController::Status::Leaderboard ? "Leaderboard" : "Home";
  // Set to null first so that the key is present even when no ScreenOwner or no current page is
  // found.
  footer["page"] = nullptr;
  if (const game::ScreenOwner* screens = scene.FindObjectOfType<game::ScreenOwner>())
    if (!screens->currentMenuPage().empty()) footer["page"] = Text(screens->currentMenuPage());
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
  j["level"] = Text(level ? level->state().PrefabName : "");
  j["label"] = Text(level ? level->Label() : "");
  j["state"] = State(level, input);
  // The fail text stays in the hidden fail screen; it is a reason only once the level failed.
  if (j["state"] == "fail" && level && level->widgets().FailInfoText) {
    j["failReason"] = Text(level->widgets().FailInfoText->text());
  } else {
    j["failReason"] = nullptr;
  }
  j["currentPart"] = input ? input->CurrentPart : 0;
  if (input && input->hardLevel.HardLevel) {
    // A count appears only when HardLevel is set; otherwise null, which cannot be mistaken for 0
    // moves left.
    j["movesLeft"] = input->hardLevel.HardLevelMoveNumber;
  } else {
    j["movesLeft"] = nullptr;
  }
  j["undo"] = input ? input->UndoSteps() : 0;
  j["parts"] = Parts(input);
  // Unlike the members that turn null, "stacks" is left out altogether when StackControlPart is
  // not set.
  if (input && input->StackControlPart) j["stacks"] = Stacks(*input);
  j["sounds"] = Texts(record.sounds);
  Json reports = Json::array();
  // Taken by value because the label is rewritten, and the caller's record must stay as it was.
  for (game::AnalyticsReport r : record.reports) {
    r.label = Text(r.label);
    // Parsing the text nests the report as an object instead of a quoted string. The label is
    // cleaned before this, since the parser throws on malformed UTF-8.
    reports.push_back(Json::parse(r.ToJson()));
  }
  j["reports"] = std::move(reports);
  j["prefs"] = PrefsJson(runtime.prefs().All());
  j["leaderboard"] = LeaderboardReport(runtime);
  const game::QuitDialog* quit = runtime.scene().FindObjectOfType<game::QuitDialog>();
  j["quitDialog"] = quit && quit->isOpen();
  j["quit"] = runtime.quitRequested();
  AddDailyMembers(j, runtime.scene());
  AddMenu(j, runtime.scene(), runtime.prefs());
  // Frames whose picture may have changed: those a window would have drawn.
  j["framesDrawn"] = runtime.framesDrawn();
  j["errors"] = Texts(record.errors);
  j["warnings"] = Texts(record.warnings);
  // Some members, such as the node labels and the daily texts, are added without Text; the replace
  // handler substitutes any malformed bytes in them, where the default handler would throw. Valid
  // non-ASCII text is written unescaped.
  return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace app
