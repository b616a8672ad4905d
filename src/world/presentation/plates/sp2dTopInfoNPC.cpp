/*
 * Shows an NPC's title above its name, and a sign for the state of its tasks. UpdateNPC asks the
 * task manager for the state and hands it to the overload, which can also be called directly with
 * a known one.
 */
#include "world/presentation/plates/sp2dTopInfoNPC.h"

#include "config/tables/Npc.h"
#include "core/utility/Nodes.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "ui/widgets/UIUtility.h"
#include "world/actors/Actor.h"
#include "world/actors/NPCProperty.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/TopTimeInfo.h"

namespace kelm {

constexpr Color kTitleColor{0, 1, 1};

bool sp2dTopInfoNPC::UpdateName() {
  if (!CanFill()) return false;
  const Ptr<NPCProperty> npc = actor()->GetProperty<NPCProperty>();
  // An NPC without a row has no title to show, so the view stays as it was and the caller gets
  // false.
  if (!npc->config()) return false;
  monoTop->ShowMarkedUpName(UIUtility::setTextColor(npc->config()->npcTitle, kTitleColor) + "\n" +
                            UIUtility::setTextColor(npc->name, UIUtility::GetNPCNameColor(npc)));
  return true;
}

bool sp2dTopInfoNPC::UpdateNPC() {
  if (!CanFill()) return false;
  // Selection only turns the plate on; losing it does not turn the plate off here.
  if (actor()->IsSelectedByPlayer()) SetMonoTop(true);
  UpdateNPC(TaskMgr::Inst().GetStatusWithNPC(actor()->GetProperty()->configId, false));
  return true;
}

void sp2dTopInfoNPC::UpdateNPC(enumTaskStatus status) {
  // A direct caller has not been through CanFill, so the view is checked again.
  if (!monoTop) return;
  const std::string sign = TaskTypeInfo::GetTaskSign(status);
  monoTop->m_sign->SetActive(!sign.empty());
  if (!sign.empty()) UIUtility::SetSpriteName(monoTop->m_sign, sign);
}

void sp2dTopInfoNPC::ReUse() {
  sp2dTopInfo::ReUse();
  if (!monoTop) return;
  // The sign and the time belong to the former use and would otherwise show until the next
  // refresh.
  monoTop->m_sign->SetActive(false);
  _tools::SetActive(titleTime(), false);
}

}  // namespace kelm
