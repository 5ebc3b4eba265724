// GameContent: the authored configuration and shared assets the game scene is built from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/gradient.hpp"
#include "game/common/sound_pack_so.hpp"
#include "game/levels/rules/level_choice.hpp"
#include "game/levels/rules/level_loop_info.hpp"

namespace engine {
class ResourceFolder;
}
namespace engine::ui {
struct Sprite;
}
namespace engine::render {
class Material;
class Mesh;
class Texture;
}  // namespace engine::render

namespace game {

struct LeaderboardContent;

/// Colours and texts of the level look (assets/config/level_look.json).
struct LevelLook {
  bool NormalLoopSystem = true;
  std::vector<engine::Gradient> TutorialLevelColor;
  std::vector<engine::Gradient> NormalLevelColor;
  std::vector<std::string> SuccessRandomInfoTexts;
  /// The hint of each tutorial object, by TutorialObjects index.
  std::vector<std::string> TutorialHints;
  engine::Color DrawableColor;
  engine::Color NotDrawableColor;
  engine::Color NumberColor;
  engine::Color ManuelActiveColor;
  engine::Color BackgroundColor;
  /// Normal, TriangleSquare, Daily, Bomb, Multi, UnlockAble, Hard, Bonus.
  std::vector<engine::Color> FloorColors;
};

/// Loaded once per process and shared by every load of the game scene.
struct GameContent {
  LevelLoopInfo loop{};
  LevelLists lists;
  LevelLook look;
  std::shared_ptr<SoundPackSO> soundPack;
  std::shared_ptr<SoundPackSO> soundPackSeq;

  // Shared materials: cells recolour their own copies.
  std::shared_ptr<engine::render::Material> cellMaterial;
  std::shared_ptr<engine::render::Material> notDrawableMaterial;
  std::shared_ptr<engine::render::Material> clueMaterial;
  std::shared_ptr<engine::render::Material> placeholderMaterial;
  std::shared_ptr<engine::render::Material> shineMaterial;
  std::shared_ptr<engine::render::Material> backPanelMaterial;
  std::shared_ptr<engine::render::Material> bombMaterial;
  std::shared_ptr<engine::render::Material> markerMaterial;
  std::shared_ptr<engine::render::Material> coverMaterial;
  std::vector<std::shared_ptr<engine::render::Material>> floorMaterials;  // in FloorColors order
  std::shared_ptr<const engine::render::Texture> fillRing;                // the satisfied clue's fill
  // Interface pictures.
  std::shared_ptr<const engine::ui::Sprite> roundedSprite;
  std::shared_ptr<const engine::ui::Sprite> homeSprite;
  std::shared_ptr<const engine::ui::Sprite> handSprite;
  std::shared_ptr<const engine::ui::Sprite> settingsSprite;
  std::shared_ptr<const engine::ui::Sprite> soundOnSprite;
  std::shared_ptr<const engine::ui::Sprite> soundOffSprite;
  /// None when its configuration is broken: the game then runs without a leaderboard.
  std::shared_ptr<const LeaderboardContent> leaderboard;
  std::shared_ptr<const engine::ui::Sprite> trophySprite;  // the leaderboard tab
  std::shared_ptr<const engine::ui::Sprite> lockSprite;    // a locked node, a taken daily offer
  std::shared_ptr<const engine::ui::Sprite> calendarSprite;
  std::shared_ptr<const engine::ui::Sprite> todaySprite;
  std::shared_ptr<const engine::ui::Sprite> chevronLeftSprite, chevronRightSprite;
  std::shared_ptr<const engine::ui::Sprite> crossSprite;  // closes a pop-up
};

/// Reads assets/config and the sound clips. A broken configuration file is an error naming the
/// file and the member; there is no game without it.
std::shared_ptr<GameContent> LoadGameContent(const engine::ResourceFolder& resources);

}  // namespace game
