#include "features/tasks/windows/npc/NpcMultDlg.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Link.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {

COMPONENT(NpcMultDlg, NpcLoaderbase, FIELDS(m_btnContainer));

void NpcMultDlg::UpdateShow() {
  const List<Ptr<NPCMultData>>& entries = NpcLogic::Inst().GetNPCmultData();
  if (entries.IsEmpty()) {
    // The goblin speaks its words alone to a player who does not lead guild mates.
    if (NpcLogic::Inst().enumDlgType() != enumNPCdlgType::GuildActivityGoblin)
      Log::Error("A list of several tasks with none in it, {0:D}", NpcLogic::Inst().enumDlgType());
  } else {
    m_btnContainer->BindData(entries);
    // The list grows upwards from its foot, by as many rows as it shows.
    const Ref<sp2dUIGridView> grid = m_btnContainer->GetNode()->GetComponent<sp2dUIGridView>();
    const float row = static_cast<float>(grid->spacing) + grid->cellSize.y;
    m_btnContainer->GetNode()->SetLocalY(row * static_cast<float>(std::min(entries.Count(), kMaxRowsPlaced)));
    m_btnContainer->Show();
  }
  m_btnContainer->GetNode()->SetActive(!entries.IsEmpty());
}

void NpcMultDlg::OnItemClick(int index) {
  const List<Ptr<NPCMultData>>& entries = NpcLogic::Inst().GetNPCmultData();
  if (index < 0 || index >= entries.Count()) return;
  const Ptr<NPCMultData> entry = entries[index];
  if (const auto task = entry->task()) {
    if (npcRoot) npcRoot->ExecTaskNext(task, true);
    return;
  }
  // The lost city's herald speaks in a strip of this window, which stays open for it.
  if (const auto link = entry->link(); link && npcRoot && IsStripOfThisWindow(*link)) {
    npcRoot->ShowGuildBattleDialog();
    return;
  }
  NpcLogic::Inst().SetUI(false);
  if (const auto link = entry->link()) NpcMultiFunction::OpenLink(link->id, {this, &NpcMultDlg::MultiFunCloseRetn}, 0);
}

bool NpcMultDlg::IsStripOfThisWindow(const LinkLinkConfig& link) {
  constexpr int kOpensWindow = 1;
  constexpr int kGuildBattleDialog = 164;
  return link.functionType == kOpensWindow && Trim(link.functionParameter) == ToText(kGuildBattleDialog);
}

void NpcMultDlg::MultiFunCloseRetn(bool closed) {
  if (closed) NpcLogic::Inst().SetUI(false);
}

void NpcMultDlg::ResetBg() {}

void NpcMultDlg::Respos(int) {}

}  // namespace kelm
