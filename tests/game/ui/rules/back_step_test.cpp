// The back key's step: the innermost thing open goes first.
#include "game/ui/rules/back_step.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BackStep, TheInnermostThingOpenGoesFirst) {
  struct Case {
    BackContext c;
    BackStep want;
  };
  const Case cases[] = {
      {{.quitDialogOpen = true, .fieldFocused = true, .popupOpen = true, .backButtonShown = true, .canQuit = true},
       BackStep::CloseDialog},
      {{.fieldFocused = true, .popupOpen = true, .backButtonShown = true, .canQuit = true}, BackStep::EndEdit},
      {{.popupOpen = true, .backButtonShown = true, .canQuit = true}, BackStep::ClosePopup},
      {{.backButtonShown = true, .canQuit = true}, BackStep::PressBack},
      {{.backButtonShown = true}, BackStep::PressBack},
      {{.canQuit = true}, BackStep::AskQuit},
      {{}, BackStep::None},  // a page in a browser: nothing further back
  };
  for (const Case& k : cases) EXPECT_EQ(ChooseBackStep(k.c), k.want) << static_cast<int>(k.want);
}

}  // namespace
}  // namespace game
