// Each window's template and traits. Its class is whichever IWin the template's root carries.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/framework/WinID.h"

namespace kelm::WindowTable {

enum Trait {
  kHidesMain = 1 << 0,     // The main display is hidden while it is shown.
  kReopens = 1 << 1,       // Opening it while it is shown runs its Open again.
  kUncounted = 1 << 2,     // It does not count as an open window, and leaves the short keys on.
  kAboveModels = 1 << 3,   // It is drawn over the models that other windows show.
  kPopsUp = 1 << 4,        // It grows into view.
  kSparesPopups = 1 << 5,  // Opening it leaves the other pop-ups open. No screen does.
  kDecorated = 1 << 6,     // It gets a UIDecorator.
};

struct Entry {
  WinID id;
  std::string_view path;
  int traits = 0;
};

// In order of id.
std::span<const Entry> All();

// False, and empty, for an id that has no window.
bool Has(WinID id, Trait trait);
std::string PathOf(WinID id);
// Throws for a path that is no window's.
WinID IdOf(std::string_view path);

bool IsScreen(WinID id);
// The screens that stand for a whole scene, beneath all others.
bool IsSceneScreen(WinID id);

}  // namespace kelm::WindowTable
