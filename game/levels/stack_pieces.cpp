// JsonLevelManager: the stack pieces and stack-fill records of a stack level.
#include <stdexcept>

#include "game/board/m_block_stack.hpp"
#include "game/board/m_input.hpp"
#include "game/board/m_stack.hpp"
#include "game/levels/json_level_manager.hpp"

namespace game {
namespace {

// Guards the parallel lists of a level: a list that is too short throws with the piece and member
// named, instead of being read past its end. The result refers into the list, so the list must
// outlive it.
template <class T>
const T& Entry(const std::vector<T>& list, std::size_t j, const char* member) {
  if (j >= list.size())
    throw std::out_of_range(std::string("stack piece ") + std::to_string(j) + ": member \"" + member + "\" has only " +
                            std::to_string(list.size()) + " entries");
  return list[j];
}

}  // namespace

void JsonLevelManager::MakeStackPieces(const LevelType& container) {
  M_Input* input = M_Input::I.Get();
  if (input) {
    input->StackControlPart = true;
    input->StackObjects.clear();
  }
  // The stack flag is already set, so a level without pieces still counts as a stack level and
  // needs neither template nor base.
  if (container.StackObjectPosX.empty()) return;
  if (!StackObjectPrefab) throw std::logic_error("JsonLevelManager has no StackObjectPrefab template");
  if (transform().childCount() == 0) throw std::logic_error("a stack level without a level base");
  engine::Transform& base0 = transform().GetChild(0);
  engine::Scene& s = scene();
  // StackObjectPosX sets the number of pieces. With three X and two Y values, pieces 0 and 1 are
  // made and piece 2 throws before it is instantiated.
  for (std::size_t j = 0; j < container.StackObjectPosX.size(); ++j) {
    const engine::Vec3 local{container.StackObjectPosX[j], Entry(container.StackObjectPosY, j, "StackObjectPosY"),
                             Entry(container.StackObjectPosZ, j, "StackObjectPosZ")};
    const int units = Entry(container.StackObjectStackAmount, j, "StackObjectStackAmount");
    const engine::Color color = QuantiseColor(Entry(container.StackObjectColorR, j, "StackObjectColorR"),
                                              Entry(container.StackObjectColorG, j, "StackObjectColorG"),
                                              Entry(container.StackObjectColorB, j, "StackObjectColorB"));
    engine::GameObject& piece = s.Instantiate(StackObjectPrefab);
    piece.transform().SetPosition(transform().position());
    piece.transform().SetParent(&base0, true);
    // Set after parenting, because the authored position is relative to the level base; before it,
    // the same numbers would not be measured from that base.
    piece.transform().SetLocalPosition(local);
    if (M_Stack* stack = piece.GetComponent<M_Stack>()) {
      stack->StackNumber = units;
      stack->StackColor = color;
    }
    if (input) input->StackObjects.push_back(piece.ref());
  }
}

void JsonLevelManager::AddStackFillRecord(engine::GameObject& cell) { cell.AddComponent<M_BlockStack>(); }

}  // namespace game
