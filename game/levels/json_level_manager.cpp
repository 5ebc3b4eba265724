/*
 * Builds a playable level from its file. Makelevel reads the named record through Json_Load, then
 * MakeLevelPart builds one base with its cells for the level itself, or one for each entry of
 * LevelNames when the file is a container. ReadCell first gathers a cell's values from the file's
 * parallel lists, so a short list is found before that cell exists. The record stays in
 * builtLevel_, and the unlockable, hard and stack settings are applied once the bases stand.
 * Faults leave as exceptions, while doubtful values are only logged.
 */
#include "game/levels/json_level_manager.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/board/material_holder.hpp"
#include "game/levels/rules/level_file_warnings.hpp"
#include "game/levels/rules/level_limits.hpp"

namespace game {

Published<JsonLevelManager> JsonLevelManager::I;

namespace {

/// "level \"Name\"", the name quoted as a short excerpt (it comes from files and saved values).
std::string LevelWord(const std::string& levelName) { return "level \"" + engine::Excerpt(levelName) + "\""; }

}  // namespace

void JsonLevelManager::Awake() { I.Publish(*this); }

// Strictness has three grades: a file that cannot be loaded throws LevelRefused, a broken limit
// throws runtime_error, and whatever LevelFileWarnings finds is logged while the level is still
// returned. The limits come first, so the warnings are worked out only for a record that keeps
// them. The parts of a container pass through here too, each with its own checks.
LevelType JsonLevelManager::Json_Load(const std::string& levelName) const {
  const auto text = services().resources.LoadText("LevelJsons/" + levelName);
  if (!text)
    throw LevelRefused(LevelWord(levelName) + ": no file LevelJsons/" + engine::Excerpt(levelName),
                       "No level named " + engine::Excerpt(levelName));
  LevelType level = engine::ReadRecordFromText<LevelType>(*text, levelName);
  if (const auto problem = LevelLimitProblem(level)) throw std::runtime_error(LevelWord(levelName) + ": " + *problem);
  for (const LevelFileWarning& w : LevelFileWarnings(level))
    engine::LogWarning(LevelWord(levelName) + ": " + w.member + ": " + w.message);
  return level;
}

namespace {

// Entry k of each cell list belongs to cell k, so one short list leaves a cell incomplete. With
// BlockNumber 10 and nine values in BlockX, k = 9 throws and the message names BlockX[9] and the
// nine entries. The reference returned points into the list and lasts no longer than the level
// record.
template <class T>
const T& At(const std::vector<T>& list, int k, const char* member, const std::string& level) {
  if (k < 0 || k >= static_cast<int>(list.size()))
    throw std::out_of_range(LevelWord(level) + ": member \"" + member + "\"[" + std::to_string(k) +
                            "] is missing: the list has " + std::to_string(list.size()) + " entries");
  return list[static_cast<std::size_t>(k)];
}

/// One cell's entries of the level file's lists, all read before the cell is built: a short list
/// stops the build with no half-made cell.
struct CellEntry {
  engine::Vec3 position;
  float yaw;
  std::string name;
  engine::Color panel, active;
  bool solution;
  CellKind kind;
};

CellEntry ReadCell(const LevelType& info, int k, bool activeLists, const std::string& level) {
  CellEntry e{};
  e.position = {At(info.BlockX, k, "BlockX", level), At(info.BlockY, k, "BlockY", level),
                At(info.BlockZ, k, "BlockZ", level)};
  e.name = At(info.BlockName, k, "BlockName", level);
  e.panel = QuantiseColor(At(info.BlockR, k, "BlockR", level), At(info.BlockG, k, "BlockG", level),
                          At(info.BlockB, k, "BlockB", level));
  // Without the active lists this colour keeps its default and means nothing; MakeLevelPart tests
  // the same flag before it copies the colour to the block.
  if (activeLists)
    e.active =
        QuantiseColor(At(info.BlockRActive, k, "BlockRActive", level), At(info.BlockGActive, k, "BlockGActive", level),
                      At(info.BlockBActive, k, "BlockBActive", level));
  e.solution = At(info.BlockSelectedOpenClose, k, "BlockSelectedOpenClose", level) == 1;
  e.kind = CellKindOf(At(info.BlockType, k, "BlockType", level));
  e.yaw = At(info.BlockRotation, k, "BlockRotation", level);
  return e;
}

/// The back panels of one part in each colour of its file. Nothing recolours a panel after the
/// build, so the panels of one colour share one material; a renderer asked for its own material
/// still copies it first, and so touches no other panel.
class PanelMaterials {
 public:
  const std::shared_ptr<engine::render::Material>& For(const std::shared_ptr<engine::render::Material>& from,
                                                       const engine::Color& c) {
    // The source material is part of the key, so equal colours made from different materials stay
    // apart. A new key starts with an empty pointer, which is how a colour not yet made is
    // recognised: twenty panels in two colours from one source end with two clones.
    auto& made = made_[{from.get(), c.r, c.g, c.b, c.a}];
    if (!made) {
      made = from ? from->Clone() : std::make_shared<engine::render::Material>();
      made->color = c;
    }
    return made;
  }

 private:
  std::map<std::tuple<const engine::render::Material*, float, float, float, float>,
           std::shared_ptr<engine::render::Material>>
      made_;
};

void SetBackPanelColor(engine::GameObject& panel, const engine::Color& c, PanelMaterials& materials) {
  // A panel is a mesh or a sprite.
  if (auto* mesh = panel.GetComponent<engine::render::MeshRenderer>())
    mesh->SetSharedMaterial(materials.For(mesh->sharedMaterial(), c));
  else if (auto* sprite = panel.GetComponent<engine::render::SpriteRenderer>())
    sprite->color = c;
}

}  // namespace

engine::GameObject& JsonLevelManager::Makelevel(const std::string& levelName) {
  if (RealLevelNameText) RealLevelNameText->SetText(levelName);
  // Assigned only when the load succeeds: if Json_Load throws, BuiltLevel() still gives the
  // earlier record, although the name text may already show the new name.
  builtLevel_ = Json_Load(levelName);
  const LevelType& level = builtLevel_;
  int cells = 0;
  if (level.MultiLevel != 1) {
    MakeLevelPart(level, levelName, 0, level);
    cells = level.BlockNumber;
  } else {
    for (std::size_t i = 0; i < level.LevelNames.size(); ++i) {
      // A part is built from its own cell lists; its own MultiLevel flag is not consulted, so
      // containers do not nest. Whether cells get stack-fill records is decided by the container's
      // BonusLevel, not the part's.
      const LevelType part = Json_Load(level.LevelNames[i]);
      MakeLevelPart(part, level.LevelNames[i], static_cast<int>(i), level);
      // A negative count builds no cells and adds 0, so it cannot cancel another part's cells: 12
      // and -3 give 12, not 9.
      cells += std::max(part.BlockNumber, 0);
    }
  }
  if (cells <= 0)
    throw LevelRefused(LevelWord(levelName) + ": no cells", "Level " + engine::Excerpt(levelName) + " has no cells");
  // Must follow the building of the parts, because these positions replace the even spacing
  // MakeLevelPart gives the bases. LevelPoses needs an entry for each child of the builder, or At
  // throws.
  if (level.UnlockAblelevel == 1) {
    engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
      self.GetChild(i).SetPosition(At(level.LevelPoses, i, "LevelPoses", levelName));
    if (M_Input::I) M_Input::I->UnlockAbleLevel = true;
  }
  if (level.HardLevelInt == 1) {
    if (M_Input::I) {
      M_Input::I->hardLevel.HardLevel = true;
      const int moves = ClampMoveLimit(level.HardLevelMoveNumber);
      if (moves != level.HardLevelMoveNumber)
        engine::LogWarning(LevelWord(levelName) + ": HardLevelMoveNumber " + std::to_string(level.HardLevelMoveNumber) +
                           " is outside 0-" + std::to_string(kMaxHardLevelMoves) + "; the limit is " +
                           std::to_string(moves) + " moves");
      M_Input::I->hardLevel.HardLevelMoveNumber = moves;
    }
    // Set even when no M_Input is published, so the builder's own flag does not depend on the
    // board input being there.
    HardLevel = true;
  }
  if (level.BonusLevel == 1) MakeStackPieces(level);
  return gameObject();
}

void JsonLevelManager::MakeLevelPart(const LevelType& info, const std::string& fileName, int part,
                                     const LevelType& container) {
  const std::string& name = fileName;  // errors name the file
  // BlockPrefab is a member, so the choice outlasts this part: a part with another style number
  // reuses the template of the part or level built before it.
  switch (info.LevelStyleNumber) {
    case 3:
      BlockPrefab = BlockPrefabs[0];
      break;
    case 4:
      BlockPrefab = BlockPrefabs[1];
      break;
    case 6:
      BlockPrefab = BlockPrefabs[2];
      break;
    default:
      break;  // keeps the template chosen before
  }
  if (!LevelBase) throw std::logic_error("JsonLevelManager has no LevelBase template");
  engine::Scene& s = scene();
  engine::GameObject& base = s.Instantiate(LevelBase);
  base.transform().SetParent(&transform(), true);
  base.SetName(info.LevelName);
  if (auto* holder = base.GetComponent<MaterialHolder>()) {
    holder->LevelNunber = info.LevelNumber;
    holder->RotationLevel = info.RotationLevel;
    holder->dailyLevelTime = info.dailyLevelNumber;
    holder->LevelStyle = info.LevelStyleNumber;
  }
  engine::Transform& boardParent = base.transform().GetChild(0);
  // All three lists must have entries for active colours to be used. If one is empty, the other
  // two are ignored; if all are filled but one is short, ReadCell throws.
  const bool activeLists = !info.BlockRActive.empty() && !info.BlockGActive.empty() && !info.BlockBActive.empty();
  PanelMaterials panelMaterials;
  for (int k = 0; k < info.BlockNumber; ++k) {
    // Tested inside the loop, so a part without cells needs no template.
    if (!BlockPrefab) throw std::logic_error("no cell template for style " + std::to_string(info.LevelStyleNumber));
    const CellEntry entry = ReadCell(info, k, activeLists, name);
    // Placed under the board in its world pose as it is built, so its colliders join there. The
    // cell templates build an unrotated root: the file's yaw is the cell's whole rotation.
    engine::GameObject& cell =
        s.Instantiate(BlockPrefab, entry.position, engine::Euler({0, entry.yaw, 0}), &boardParent);
    cell.SetName(entry.name);
    if (container.BonusLevel == 1) AddStackFillRecord(cell);
    Block* block = cell.GetComponent<Block>();
    if (cell.transform().childCount() > Block::kBackPanelChild)
      SetBackPanelColor(cell.transform().GetChild(Block::kBackPanelChild).gameObject(), entry.panel, panelMaterials);
    if (activeLists && block) block->ManuelActiveColor = entry.active;
    if (entry.solution) cell.transform().GetChild(Block::kSolutionMarkChild).gameObject().SetActive(true);
    if (block) block->SetKind(entry.kind);
  }
  // Moved last, because the cells are placed at the file's world positions and then travel with
  // their base. Moving the base first would leave the cells of all parts around the same spot.
  // Part 0 stays at the origin and part 2 goes to x = 40.
  base.transform().SetPosition({20.0f * static_cast<float>(part), 0, 0});
}

}  // namespace game
