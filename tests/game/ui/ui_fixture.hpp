// A running scene with every service (no window, no audio) for the menu components.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/log_capture.hpp"

namespace uitest {

// Runs a whole engine runtime, without an audio device, on a temporary data folder, so that menu
// tests can build real interface objects and look at the result. Canvas() makes one root on first
// use and hands back the same object afterwards; Node() hangs further objects below it or below
// one another, and Wait() lets frames pass.
class UiScene {
 public:
  UiScene() : runtime_(Options(data_)) {}

  engine::Runtime& runtime() { return runtime_; }
  engine::Scene& scene() { return runtime_.scene(); }
  engine::PrefStore& prefs() { return runtime_.prefs(); }
  const testsupport::LogCapture& log() const { return log_; }

  /// A screen canvas to build interface objects on.
  engine::GameObject& Canvas() {
    if (!canvas_) {
      canvas_ = &scene().CreateObject("Canvas");
      canvas_->AddComponent<engine::ui::RectTransform>();
      canvas_->AddComponent<engine::ui::Canvas>();
    }
    return *canvas_;
  }
  engine::GameObject& Node(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& o = scene().CreateObject(name, &parent.transform());
    o.AddComponent<engine::ui::RectTransform>();
    return o;
  }
  /// Frames of one fixed step.
  void Wait(double seconds) { runtime_.Advance(seconds); }

 private:
  static engine::RuntimeOptions Options(const testsupport::TempDir& data) {
    engine::RuntimeOptions o;
    o.dataDir = data.path();
    o.audioDevice = false;
    return o;
  }
  // Members are built in this order whatever an initialiser list says: the log exists while the
  // runtime starts, and the folder before Options() reads its path. Destruction runs backwards, so
  // the runtime goes first.
  testsupport::LogCapture log_;
  testsupport::TempDir data_;
  engine::Runtime runtime_;
  engine::GameObject* canvas_ = nullptr;
};

inline int Count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line;
  return n;
}

}  // namespace uitest
