// gridlight in a web page: the game session on the page's canvas, its progress in the page's
// persistent storage, and a few functions the page (and its test) can call.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.hpp"
#include "app/game_session.hpp"
#include "app/play_script.hpp"
#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/platform/browser_audio.hpp"
#include "engine/platform/browser_loop.hpp"
#include "engine/platform/browser_storage.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/common/app_quit.hpp"

namespace {

constexpr const char* kDataFolder = "/data";

std::unique_ptr<app::GameSession> session;
std::string answer;    // what the last call below returned, alive until the next
bool refused = false;  // the page's address asked for what cannot be played

// clang-format off
// The page address's ?level=NAME: the level to play, as --level NAME does; "" when not asked.
EM_JS(char*, LevelOfAddressJs, (), {
  var name = new URLSearchParams(location.search).get('level');
  return name === null ? 0 : allocateUTF8(name);
});

// The page address's ?always-draw: every frame drawn, as --always-draw (for measuring).
EM_JS(int, AlwaysDrawOfAddressJs, (), { return new URLSearchParams(location.search).has('always-draw') ? 1 : 0; });

EM_JS(void, SayOnPageJs, (const char* text), {
  if (window.gridlightPage) window.gridlightPage.say(UTF8ToString(text));
});
// clang-format on

std::optional<std::string> LevelOfAddress() {
  char* name = LevelOfAddressJs();
  if (!name) return std::nullopt;
  std::string level(name);
  free(name);
  return level;
}

/// The game stops before it starts: the reason on the page instead of the game, and in the log.
void Refuse(const std::string& why) {
  refused = true;
  engine::LogError(why);
  SayOnPageJs(why.c_str());
  emscripten_cancel_main_loop();
}

engine::Runtime* SessionOnceStorageLoaded() {
  if (session) return &session->runtime();
  if (refused || !engine::platform::PersistentFolderReady()) return nullptr;
  app::CommandLine options;
  options.dataDir = kDataFolder;
  options.alwaysDraw = AlwaysDrawOfAddressJs() != 0;
  if (const auto level = LevelOfAddress()) {
    // The rule of --level: a level file's name inside the level folders, no path.
    if (!engine::ResourceFolder::IsValidName("LevelJsons/" + *level)) {
      Refuse("?level= expects the name of a level file inside the level folders, got '" + engine::Excerpt(*level) +
             "'");
      return nullptr;
    }
    options.level = *level;
  }
  try {
    session = std::make_unique<app::GameSession>(options);
    game::SetQuitHandler(nullptr);  // a page is closed by its browser; the game offers no quit
  } catch (const std::exception& e) {
    Refuse(std::string("gridlight cannot start: ") + e.what());
    return nullptr;
  }
  return &session->runtime();
}

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

std::string PointJson(engine::Vec2 p) { return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]"; }

}  // namespace

extern "C" {

/// The headless mode's JSON report of the game as it stands; "null" before the game has started.
EMSCRIPTEN_KEEPALIVE const char* gridlight_report() { return Answer(session ? session->Report() : "null"); }

/// Frames run so far.
EMSCRIPTEN_KEEPALIVE int gridlight_frames() {
  return session ? static_cast<int>(session->runtime().time().frameCount()) : 0;
}

/// A point of the canvas (drawable pixels, y up) where a touch reaches cell (x, y) of `part`:
/// "[x,y]", or "null" when no such point is visible.
EMSCRIPTEN_KEEPALIVE const char* gridlight_cell_point(int part, int x, int y) {
  if (!session) return Answer("null");
  try {
    const auto p = app::PlayScript(session->runtime()).VisiblePointOfCell(part, x, y);
    return Answer(p ? PointJson(*p) : "null");
  } catch (const std::exception&) {
    return Answer("null");
  }
}

/// The centre of the shown interface object named `name` (drawable pixels, y up), or "null".
EMSCRIPTEN_KEEPALIVE const char* gridlight_object_point(const char* name) {
  if (!session) return Answer("null");
  engine::GameObject* target = session->runtime().scene().Find(name);
  if (!target) return Answer("null");
  const auto centre = session->runtime().ui().ScreenCenterOf(*target);
  return Answer(centre ? PointJson(*centre) : "null");
}
}

int main() {
  engine::platform::MountPersistentFolder(kDataFolder);
  engine::platform::ResumeAudioOnFirstGesture();
  engine::platform::RunBrowserLoop(SessionOnceStorageLoaded);
  return 0;
}
