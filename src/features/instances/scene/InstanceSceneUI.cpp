/*
 * Chooses the goal panel from the first character of the row's duplicateConditionType, switches
 * the other panels off and has the chosen one fill itself. ShowData does all of this and can be
 * repeated at will: it runs when the component is shown, on EnterRetn and SceneInfo, and when the
 * toggle changes. The ranking is a separate window, which the data button opens under dataPos or
 * closes.
 */
#include "features/instances/scene/InstanceSceneUI.h"

#include "base/Text.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/scene/InstanceSceneBaseUI.h"
#include "features/instances/scene/InstanceSceneHurtUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(InstanceSceneUI, Component,
          FIELDS(bossKillUI, allKillUI, defendUI, towerDefendUI, allBossKillUI, dataBtn, dataPos, helpBtn),
          HANDLERS(toggleBtn_OnToggle, dataBtn_OnClick));

void InstanceSceneUI::OnShown() {
  InstanceMgr& instances = InstanceMgr::Inst();
  dataBtn->SetActive(instances.IsMultiInstance() && !instances.IsArenaInstance());
  if (contents.IsEmpty()) {
    // The order matters, because ShowData finds a panel by its position: goal kinds 1 to 4 are
    // entries 0 to 3, and the boss count panel is entry 4.
    contents = {bossKillUI->GetNode(), allKillUI->GetNode(), defendUI->GetNode(), towerDefendUI->GetNode(),
                allBossKillUI->GetNode()};
  }
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceSceneUI::InstanceRetn});
  ShowData();
  // A ranking left open from before is closed, so the panel starts without it.
  if (UIMgr::Inst().GetWinShow(WinID::InstanceHurt)) UIMgr::Inst().Close(WinID::InstanceHurt);
}

void InstanceSceneUI::InstanceRetn(const Any& change) {
  const auto retn = As<InstanceMgr::InstanceRetnObj>(change);
  if (!retn) return;
  using Code = InstanceMgr::InstanceRetnType;
  if (retn->type == Code::EnterRetn || retn->type == Code::SceneInfo) ShowData();
}

void InstanceSceneUI::toggleBtn_OnToggle(const Ref<Toggle>&) { ShowData(); }

void InstanceSceneUI::ShowData() {
  const InstanceMgr& instances = InstanceMgr::Inst();
  const SceneMgr& scenes = SceneMgr::Inst();
  // Outside an instance, and in the camp war scene, the panels are left as they are.
  if (scenes.m_sceneID == kCampWarScene || instances.curInstanceId == 0 || !scenes.IsDuplicate()) return;
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instances.curInstanceId);
  if (!row) return;
  const std::string_view goal = row->duplicateConditionType;
  // Just one digit is read, so "3,100" is kind 3. Empty text or another first character gives -1,
  // which matches no panel and hides them all.
  const int kind = !goal.empty() && goal[0] >= '0' && goal[0] <= '9' ? goal[0] - '0' : -1;
  // Kind 1 has two panels. A condShowType of 0 gives panel 1, the list of named bosses; 2 gives
  // panel 5, the boss count at entry 4.
  const int panel = kind == 1 ? (row->condShowType < 1 ? 1 : 5) : kind;
  for (int i = 0; i < contents.Count(); ++i) {
    // Kind 6 has no entry of its own and shares the tower defence panel at entry 3.
    const bool wanted = i == panel - 1 || (kind == 6 && i == 3);
    if (contents[i]->IsActiveSelf() != wanted) contents[i]->SetActive(wanted);
  }
  switch (kind) {
    case 1:
      if (row->condShowType != 0) {
        allBossKillUI->Show(1);
      } else {
        bossKillUI->Show(1);
      }
      break;
    case 2:
      allKillUI->Show(1);
      break;
    case 3:
      defendUI->Show(1);
      break;
    case 4:
    case 6:
      towerDefendUI->Show(1);
      break;
    default:
      break;
  }
  helpBtn->SetActive(row->duplicateType != kNoHelpType);
}

void InstanceSceneUI::dataBtn_OnClick() {
  const Ref<IWin> ranking = UIMgr::Inst().GetWin(WinID::InstanceHurt);
  // The window may exist but be inactive, so both are checked before the click counts as a request
  // to close.
  if (ranking && ranking->GetNode()->IsActiveSelf()) {
    UIMgr::Inst().Close(WinID::InstanceHurt);
    return;
  }
  const auto param = New<InstanceSceneHurtParam>();
  param->parent = dataPos;
  UIMgr::Inst().Open(WinID::InstanceHurt, param);
}

}  // namespace kelm
