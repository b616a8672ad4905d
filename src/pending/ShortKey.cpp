/*
 * Reads each shortcut by casting it straight to Key, so the values of enumShortKey must match
 * those of Key.
 */
#include "features/settings/ShortKey.h"

#include "engine/platform/Input.h"

namespace kelm {

// No key has been rebound.
bool ShortKey::iskeyDown(enumShortKey k) { return Input::KeyDown(static_cast<Key>(k)); }
bool ShortKey::isKey(enumShortKey k) { return Input::KeyHeld(static_cast<Key>(k)); }
bool ShortKey::isKeyUp(enumShortKey k) { return Input::KeyUp(static_cast<Key>(k)); }

}  // namespace kelm
