// The windows of the window table that a player in the town can open, each opened once, cold, and closed again.
#pragma once

#include <filesystem>
#include <functional>

#include "tests/support/Folders.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/windows/WindowTable.h"

namespace kelm {

// Windows shown by a scene of their own are opened by the scene, and so are left out.
inline bool OpensFromTheTown(WinID id) {
  if (WindowTable::IsSceneScreen(id) || id == WinID::LoginTerm) return false;
  return std::filesystem::exists(SourceFolder() / "sandbox/content" / (WindowTable::PathOf(id) + ".xml"));
}

// Opens a window with what it shows: a window that shows a record or a talk is given the data or the parameter
// first, or is opened in its feature's own way.
void OpenWithWhatItShows(WinID id);

// `open` opens the window and runs frames while it looks; the tour closes it and lets it go.
inline void TourTheWindows(const std::function<void(WinID)>& open, const std::function<void()>& afterClosing) {
  for (const WindowTable::Entry& entry : WindowTable::All()) {
    if (!OpensFromTheTown(entry.id)) continue;
    open(entry.id);
    UIMgr::Inst().Close(entry.id);
    UIMgr::Inst().ExitAllAlert();
    afterClosing();
  }
}

}  // namespace kelm
