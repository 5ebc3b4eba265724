// UiEvent: the one place listener failures are reported.
#include "engine/ui/ui_event.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine::ui {

void LogListenerFailure(std::string_view what) { LogError("interface listener failed: " + std::string(what)); }

}  // namespace engine::ui
