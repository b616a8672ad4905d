/*
 * Turns a click into a window by reading winIDStr as a number or a name.
 */
#include "hud/entries/MainUIEntry.h"

#include "base/EnumNames.h"
#include "base/Text.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(MainUIEntry, Component, FIELDS(winIDStr, showInInstance));

void MainUIEntry::OnStarted() {
  // An entry hidden here also gets no click handler.
  if (!showInInstance && SceneMgr::Inst().IsDuplicate()) {
    SetActive(false);
  } else if (const auto button = GetComponent<Button>()) {
    button->clicked += {this, &MainUIEntry::OnClick};
  }
}

void MainUIEntry::OnClick(Ref<Button>) {
  if (winIDStr.empty()) {
    Log::Error("incorrect winID");
    return;
  }
  const std::optional<int> number = ParseInt(winIDStr);
  // "12" becomes WinID(12) without a lookup, and other text is searched by name; an unknown name
  // or an empty resource path opens nothing.
  const std::optional<WinID> window = number ? WinID(*number) : EnumFromName<WinID>(winIDStr);
  if (window && !UIMgr::Inst().GetResPath(*window).empty()) UIMgr::Inst().Open(*window);
}

}  // namespace kelm
