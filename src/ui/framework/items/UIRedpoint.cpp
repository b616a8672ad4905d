/*
 * Shows the icon while RedpointMgr contains at least one of rtypes; an empty list hides it.
 */
#include "ui/framework/items/UIRedpoint.h"

#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(UIRedpoint, Component, FIELDS(rtypes, icon));

void UIRedpoint::OnShown() {
  // Comes first because the event reports later changes only.
  Refresh();
  WhileShown::Of(this).Listen(RedpointMgr::Inst().OnDataChange, {this, &UIRedpoint::Refresh});
}

void UIRedpoint::Refresh() {
  icon->SetActive(rtypes.Exists([](RedpointType kind) { return RedpointMgr::Inst().Contain(kind); }));
}

}  // namespace kelm
