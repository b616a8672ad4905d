/*
 * Fills one row of the NPC's list from an NPCMultData entry and passes clicks, by index, to the
 * NpcMultDlg above it in the node tree. A lone entry marked autoexec is selected without a click:
 * BindData only raises a flag, and LateUpdate acts on it.
 */
#include "features/tasks/windows/npc/UInpcBtnItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/windows/npc/NpcMultDlg.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UInpcBtnItem, BaseItem, FIELDS(m_taskIcon, m_taskName, m_funcName), HANDLERS(OnClickBtn));

void UInpcBtnItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  if (!m_npcMulDlg) m_npcMulDlg = GetNode()->GetComponentInParent<NpcMultDlg>();
  // Cells can be bound again with another kind of entry, so all parts are hidden first; data that
  // is no NPCMultData leaves the row blank.
  m_funcName->GetNode()->SetActive(false);
  m_taskName->GetNode()->SetActive(false);
  m_taskIcon->GetNode()->SetActive(false);
  const auto entry = As<NPCMultData>(data);
  if (!entry) return;
  if (const auto task = entry->task()) {
    m_taskName->GetNode()->SetActive(true);
    m_taskName->SetText(task->mainTracker->typeName + " " + entry->text);
    m_taskIcon->GetNode()->SetActive(true);
    m_taskIcon->SetSprite(TaskTypeInfo::GetTaskSign(task->status()));
  } else {
    m_funcName->GetNode()->SetActive(true);
    m_funcName->SetText(entry->text);
  }
  const List<Ptr<NPCMultData>>& entries = NpcLogic::Inst().GetNPCmultData();
  nd = entries.Count() == 1 && entries[0] == entry && entry->autoexec();
}

void UInpcBtnItem::LateUpdate() {
  if (!nd) return;
  // Cleared before selecting, so one bind leads to one automatic selection.
  nd = false;
  SetSelected();
}

void UInpcBtnItem::OnClickBtn() {
  ClickSelItem();
  if (m_npcMulDlg) m_npcMulDlg->OnItemClick(m_Index);
}

}  // namespace kelm
