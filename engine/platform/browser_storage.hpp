// A folder of the browser's in-memory file system kept in the page's persistent storage
// (IndexedDB), so that saved progress outlives the tab.
#pragma once

#include <string>

namespace engine::platform {

/// Mounts `folder` on persistent storage and starts loading what earlier visits saved there.
/// Until PersistentFolderReady() the folder must not be used. From then on every change to a
/// file in it (a write, a truncation, a rename, a removal) is copied back to the storage as soon
/// as the code that made it returns to the browser, so a closed tab loses nothing saved. Where
/// the browser offers no persistent storage the folder is kept in memory, with a warning.
void MountPersistentFolder(const std::string& folder);

bool PersistentFolderReady();

}  // namespace engine::platform
