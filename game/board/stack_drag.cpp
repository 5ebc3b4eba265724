// M_Input: the drag of stack pieces in a stack level.
#include "game/board/m_input.hpp"

namespace game {

void M_Input::StackStep() {}

void M_Input::StackSetUp() {}

}  // namespace game
