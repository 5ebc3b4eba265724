// The page's WebGL context, which a browser may take away (a phone does from a tab in the
// background) and give back.
#pragma once

namespace engine::platform {

enum class GlContextEvent { None, Lost, Restored };

/// From now on a loss of the canvas's context is answered so that the browser gives it back
/// (without that a lost context stays lost); on its return the names of the old objects are
/// forgotten (deleting one then does nothing) and GL's extensions are enabled anew.
void WatchGlContext();

/// What happened to the context since the last call: Lost, or Restored (also when it was lost
/// and is back already); None when nothing did.
GlContextEvent TakeGlContextEvent();

}  // namespace engine::platform
