// JsonLevelManager: turns a level name into level bases, cells and stack pieces under itself.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "game/common/published.hpp"
#include "game/levels/rules/level_type.hpp"

namespace engine::ui {
class Text;
}

namespace game {

/// A level the builder will not play (no such file, no cells), with the reason the player is shown.
class LevelRefused : public std::runtime_error {
 public:
  LevelRefused(const std::string& logged, std::string shown) : std::runtime_error(logged), shown_(std::move(shown)) {}
  const std::string& shown() const { return shown_; }

 private:
  std::string shown_;
};

/// Builds under its own object: level base p per part (child 0 of each is the board parent,
/// tagged "BlockParent", holding the cells in file order), then a stack level's pieces under
/// level base 0. A fault in a file (no such level, a short list) throws where it is found: the
/// build stops there and what was built stays, as the caller logs it.
class JsonLevelManager : public engine::Component {
 public:
  static Published<JsonLevelManager> I;

  engine::Template LevelBase;
  engine::Template BlockPrefab;
  engine::Template StackObjectPrefab;
  std::array<engine::Template, 3> BlockPrefabs;  // triangle, square, hexagon
  engine::Ref<engine::ui::Text> RealLevelNameText;
  bool HardLevel = false;

  /// Reads "LevelJsons/" + name from the resource folder. Throws LevelRefused naming the level
  /// when there is no such file, and engine::JsonRecordError naming the member at fault.
  LevelType Json_Load(const std::string& levelName) const;
  /// Builds the whole level and returns the builder's own object. A level of no cells at all is
  /// refused: it could never be solved, nor end.
  engine::GameObject& Makelevel(const std::string& levelName);
  /// The file the last Makelevel read (a container's own record for a container), so that no one
  /// reads and checks it a second time.
  const LevelType& BuiltLevel() const { return builtLevel_; }

 protected:
  void Awake() override;

 private:
  /// One level base with its cells, as part `part` of `levelName`.
  void MakeLevelPart(const LevelType& levelInfo, const std::string& fileName, int part, const LevelType& container);
  /// A stack level: the pieces of the file under level base 0, and the board in stack mode.
  void MakeStackPieces(const LevelType& container);
  /// A stack level's cells each carry a stack-fill record.
  void AddStackFillRecord(engine::GameObject& cell);

  LevelType builtLevel_;
};

}  // namespace game
