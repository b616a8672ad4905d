/*
 * Shows a server tip in contentObj and hides it again by a timer callback. A NotifyTips change
 * carries the tip's id, which selects the text from the tips table, and the number of seconds it
 * stays.
 */
#include "features/instances/scene/InstanceTipsUI.h"

#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceTipsUI, Component, FIELDS(contentObj));

void InstanceTipsUI::OnCreated() { contentObj->GetNode()->SetActive(false); }

void InstanceTipsUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceTipsUI::InstanceRetn});
}

void InstanceTipsUI::InstanceRetn(const Any& change) {
  const auto retn = As<InstanceMgr::InstanceRetnObj>(change);
  if (!retn || retn->type != InstanceMgr::InstanceRetnType::NotifyTips) return;
  const auto tip = As<Duplicate_NotifyTipsRsp>(retn->obj);
  if (!tip) return;
  // Drops the hide still pending for the previous tip. With tips of 5 seconds arriving at 0 and at
  // 3, the second would otherwise vanish at 5 instead of 8.
  GameTimer::Inst().DelCallBack({this, &InstanceTipsUI::TimeCallback});
  const auto row = ConfigMgr::GetUiDuplicateTipsUICfg(static_cast<int>(tip->tip_id()));
  if (!row) {
    // Showing the last tip again would be wrong, and an empty box says nothing.
    Log::Warning("the instance tip {0} is in no table", tip->tip_id());
    // The pending hide was just cancelled, so the box has to be hidden here.
    contentObj->GetNode()->SetActive(false);
    return;
  }
  contentObj->GetNode()->SetActive(true);
  contentObj->SetText(row->notesContent);
  GameTimer::Inst().AddCallBack({this, &InstanceTipsUI::TimeCallback}, static_cast<float>(tip->sec()));
}

void InstanceTipsUI::TimeCallback() { contentObj->GetNode()->SetActive(false); }

}  // namespace kelm
