#include "game/levels/json_level_manager.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/board/material_holder.hpp"
#include "game/levels/level_file_warnings.hpp"
#include "game/levels/level_limits.hpp"

namespace game {

Published<JsonLevelManager> JsonLevelManager::I;

namespace {

/// "level \"Name\"", the name quoted as a short excerpt (it comes from files and saved values).
std::string LevelWord(const std::string& levelName) { return "level \"" + engine::Excerpt(levelName) + "\""; }

}  // namespace

void JsonLevelManager::Awake() { I.Publish(*this); }

LevelType JsonLevelManager::Json_Load(const std::string& levelName) const {
  const auto text = services().resources.LoadText("LevelJsons/" + levelName);
  if (!text) throw std::runtime_error(LevelWord(levelName) + ": no file LevelJsons/" + engine::Excerpt(levelName));
  LevelType level = engine::ReadRecordFromText<LevelType>(*text, levelName);
  if (const auto problem = LevelLimitProblem(level)) throw std::runtime_error(LevelWord(levelName) + ": " + *problem);
  for (const LevelFileWarning& w : LevelFileWarnings(level))
    engine::LogWarning(LevelWord(levelName) + ": " + w.member + ": " + w.message);
  return level;
}

namespace {

template <class T>
const T& At(const std::vector<T>& list, int k, const char* member, const std::string& level) {
  if (k < 0 || k >= static_cast<int>(list.size()))
    throw std::out_of_range(LevelWord(level) + ": member \"" + member + "\"[" + std::to_string(k) +
                            "] is missing: the list has " + std::to_string(list.size()) + " entries");
  return list[static_cast<std::size_t>(k)];
}

void SetBackPanelColor(engine::GameObject& panel, const engine::Color& c) {
  if (auto* sprite = panel.GetComponent<engine::render::SpriteRenderer>()) sprite->color = c;
  if (auto* mesh = panel.GetComponent<engine::render::MeshRenderer>()) mesh->material()->color = c;
}

}  // namespace

engine::GameObject& JsonLevelManager::Makelevel(const std::string& levelName) {
  if (RealLevelNameText) RealLevelNameText->SetText(levelName);
  builtLevel_ = Json_Load(levelName);
  const LevelType& level = builtLevel_;
  if (level.MultiLevel != 1) {
    MakeLevelPart(level, levelName, 0, level);
  } else {
    for (std::size_t i = 0; i < level.LevelNames.size(); ++i)
      MakeLevelPart(Json_Load(level.LevelNames[i]), level.LevelNames[i], static_cast<int>(i), level);
  }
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
    HardLevel = true;
  }
  if (level.BonusLevel == 1) MakeStackPieces(level);
  return gameObject();
}

void JsonLevelManager::MakeLevelPart(const LevelType& info, const std::string& fileName, int part,
                                     const LevelType& container) {
  const std::string& name = fileName;  // errors name the file
  switch (info.LevelStyleNumber) {
    case 3: BlockPrefab = BlockPrefabs[0]; break;
    case 4: BlockPrefab = BlockPrefabs[1]; break;
    case 6: BlockPrefab = BlockPrefabs[2]; break;
    default: break;  // keeps the template chosen before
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
  const bool activeLists = !info.BlockRActive.empty() && !info.BlockGActive.empty() && !info.BlockBActive.empty();
  for (int k = 0; k < info.BlockNumber; ++k) {
    if (!BlockPrefab) throw std::logic_error("no cell template for style " + std::to_string(info.LevelStyleNumber));
    const engine::Vec3 pos{At(info.BlockX, k, "BlockX", name), At(info.BlockY, k, "BlockY", name),
                           At(info.BlockZ, k, "BlockZ", name)};
    engine::GameObject& cell = s.Instantiate(BlockPrefab, pos);  // keeps the template's rotation
    cell.transform().SetParent(&boardParent, true);
    cell.SetName(At(info.BlockName, k, "BlockName", name));
    if (container.BonusLevel == 1) AddStackFillRecord(cell);
    Block* block = cell.GetComponent<Block>();
    if (cell.transform().childCount() > Block::kBackPanelChild)
      SetBackPanelColor(cell.transform().GetChild(Block::kBackPanelChild).gameObject(),
                        QuantiseColor(At(info.BlockR, k, "BlockR", name), At(info.BlockG, k, "BlockG", name),
                                      At(info.BlockB, k, "BlockB", name)));
    if (activeLists && block)
      block->ManuelActiveColor = QuantiseColor(At(info.BlockRActive, k, "BlockRActive", name),
                                               At(info.BlockGActive, k, "BlockGActive", name),
                                               At(info.BlockBActive, k, "BlockBActive", name));
    if (At(info.BlockSelectedOpenClose, k, "BlockSelectedOpenClose", name) == 1)
      cell.transform().GetChild(Block::kSolutionMarkChild).gameObject().SetActive(true);
    const CellKind kind = CellKindOf(At(info.BlockType, k, "BlockType", name));
    if (block) block->SetKind(kind);
    const engine::Vec3 e = cell.transform().eulerAngles();
    cell.transform().SetEulerAngles({e.x, At(info.BlockRotation, k, "BlockRotation", name), e.z});
  }
  base.transform().SetPosition({20.0f * static_cast<float>(part), 0, 0});
}


}  // namespace game
