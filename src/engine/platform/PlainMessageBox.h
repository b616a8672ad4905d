// A message box of last resort on an X desktop, drawn in the server's built-in "fixed" font: for a server that has
// none of the fonts that the usual message box asks for, where that one cannot open. It waits for the player to
// press its button, a key, or close it.
#pragma once

#include <string>

namespace kelm {

// False, having shown nothing, where there is no X display to show it on.
bool ShowPlainMessageBox(const std::string& title, const std::string& text);

}  // namespace kelm
