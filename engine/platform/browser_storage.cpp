#include "engine/platform/browser_storage.hpp"

#include <emscripten.h>

namespace engine::platform {
namespace {

// clang-format off
EM_JS(void, MountPersistentFolderJs, (const char* folderPtr), {
  var folder = UTF8ToString(folderPtr);
  // scheduled, syncing, again: a copy waits, runs, or must run once more; syncs: copies done.
  var state = Module.gridlightStorage = { folder: folder, ready: false, scheduled: false, syncing: false, again: false, syncs: 0 };
  try { FS.mkdir(folder); } catch (e) { /* already there */ }

  function inFolder(path) { return typeof path === 'string' && (path === folder || path.startsWith(folder + '/')); }
  // A path, a stream, or a file descriptor.
  function pathOf(target) {
    if (typeof target === 'number') target = FS.getStream(target);
    return typeof target === 'string' ? target : (target && target.path);
  }

  // One copy at a time; changes made while one runs start another when it ends.
  function sync() {
    if (state.syncing) { state.again = true; return; }
    state.syncing = true;
    FS.syncfs(false, function(err) {
      state.syncing = false;
      state.syncs++;
      if (err) console.warn('persistent storage: saving failed: ' + err);
      if (state.again) { state.again = false; sync(); }
    });
  }
  function changed() {
    if (!state.ready || state.scheduled) return;
    state.scheduled = true;
    // After the current frame's saves have all been written.
    setTimeout(function() { state.scheduled = false; sync(); }, 0);
  }

  function watch(name, argIndex) {
    var original = FS[name];
    FS[name] = function() {
      var result = original.apply(FS, arguments);
      if (inFolder(pathOf(arguments[argIndex])) || (name === 'rename' && inFolder(arguments[1]))) changed();
      return result;
    };
  }
  watch('write', 0);
  watch('truncate', 0);
  watch('ftruncate', 0);
  watch('rename', 0);
  watch('unlink', 0);
  watch('rmdir', 0);

  var done = function(err) {
    if (err) console.warn('persistent storage: nothing loaded: ' + err);
    state.ready = true;
  };
  try {
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, done);
  } catch (e) {
    console.warn('persistent storage unavailable, progress stays in memory: ' + e);
    done(null);
  }
});

EM_JS(int, PersistentFolderReadyJs, (), {
  return Module.gridlightStorage && Module.gridlightStorage.ready ? 1 : 0;
});
// clang-format on

}  // namespace

void MountPersistentFolder(const std::string& folder) { MountPersistentFolderJs(folder.c_str()); }

bool PersistentFolderReady() { return PersistentFolderReadyJs() != 0; }

}  // namespace engine::platform
