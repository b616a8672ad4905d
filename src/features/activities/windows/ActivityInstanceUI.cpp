/*
 * Opens the instance group window inside its own position node whenever the component is shown.
 */
#include "features/activities/windows/ActivityInstanceUI.h"

#include "engine/scene/Registration.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(ActivityInstanceUI, Component, FIELDS(instanceGroupPos));

// One parameter object serves each showing; ShowInstanceGroup writes its fields again before
// opening, so changes made to them in between do not carry over.
ActivityInstanceUI::ActivityInstanceUI() : param(New<InstanceGroupParam>()) {}

void ActivityInstanceUI::OnShown() { ShowInstanceGroup(); }

void ActivityInstanceUI::ShowInstanceGroup() {
  param->groupType = static_cast<int>(EnterType::ActivityOne);
  param->groupID = 0;
  param->parent = instanceGroupPos;
  param->selGroupRetn = {this, &ActivityInstanceUI::SelGroupRetn};
  UIMgr::Inst().Open(WinID::InstanceGroup, param);
}

void ActivityInstanceUI::SelGroupRetn(const Ptr<InstanceGroupItem>&) {}

}  // namespace kelm
