/*
 * Presents the first instance of a chosen group and turns the panel's buttons into entering it or
 * finding a team for it. Show stores the group and the instance, and the enter and team handlers
 * read them later, so those buttons do nothing while no instance is held. The InstanceEnter helper
 * is registered only while the panel is shown: OnShown and OnHidden must stay a pair.
 */
#include "features/instances/windows/InstanceGroupShowItemUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Team.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceEnter.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/FindTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(InstanceGroupShowItemUI, Component, FIELDS(itemInfoUI, multiObj, oneObj),
          HANDLERS(oneGoBtn_OnClick, multiGoBtn_OnClick, teamBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kWalkedInto = 1;  // entered alone too, from the window as at its door
constexpr int kEnterAlone = 2;
constexpr int kEnterTogether = 3;

}  // namespace

InstanceGroupShowItemUI::InstanceGroupShowItemUI() : instanceEnter(New<InstanceEnter>()) {}

void InstanceGroupShowItemUI::OnShown() { instanceEnter->Register(); }

void InstanceGroupShowItemUI::OnHidden() { instanceEnter->UnRegister(); }

void InstanceGroupShowItemUI::Show(const Ptr<InstanceGroupItem>& group) {
  mGroupData = group;
  // A group without instances leaves mData null: the information panel then keeps its former
  // content.
  mData = group->instanceLib()->GetItemAtIndex(0);
  if (mData) itemInfoUI->Show(mData);
  const auto row = group->config();
  const int enterType = row ? row->uiEnterType : 0;
  // Type 3 shows multiObj; types 1 and 2 show oneObj. Other values, such as the 0 used when the
  // group has no row, match neither branch, and both nodes stay as they were.
  if (enterType == kEnterTogether) {
    multiObj->SetActive(true);
    oneObj->SetActive(false);
  } else if (enterType == kEnterAlone || enterType == kWalkedInto) {
    multiObj->SetActive(false);
    oneObj->SetActive(true);
  }
}

void InstanceGroupShowItemUI::oneGoBtn_OnClick() {
  if (mGroupData && mData) instanceEnter->Enter(mGroupData, mData);
}

void InstanceGroupShowItemUI::multiGoBtn_OnClick() {
  if (mGroupData && mData) instanceEnter->Enter(mGroupData, mData);
}

void InstanceGroupShowItemUI::teamBtn_OnClick() { PlayInTeam(mData); }

void InstanceGroupShowItemUI::closeBtn_OnClick() { SetActive(false); }

void InstanceGroupShowItemUI::PlayInTeam(const Ptr<InstanceItem>& instance) {
  if (!instance) return;
  const auto row = instance->config();
  const int target = row ? row->TeamObjectID : 0;
  auto& team = UITeamMgr::Inst();
  if (team.isHaveTeam) {
    // Only the leader sends the target and its level range as the team's setting, and only if the
    // target has a row. Other members go straight to the team window.
    if (team.isLeader()) {
      if (const auto targetRow = ConfigMgr::GetTeamTeamCfg(target)) {
        team.RequestTeamSetting(targetRow->LowLV, targetRow->UpLV, target);
      }
    }
    const auto param = New<CreateTeamIwinParam>();
    param->m_Type = 1;
    UIMgr::Inst().Open(WinID::CreateTeam, param);
    return;
  }
  // With no team to carry the setting, the target goes to the search window in its parameter.
  const auto param = New<FindTeamIwinParam>();
  param->teamObjId = target;
  UIMgr::Inst().Open(WinID::FindTeam, param);
}

}  // namespace kelm
