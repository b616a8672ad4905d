/*
 * Picks the escort view that the NPC window shows, from the NPC's id, the opening hours and the
 * current run. Showing the strip asks the server for the run and the counts, while UpdateShow
 * works at once from what the library already holds. A run received or handed in comes back as an
 * Escort event, which closes the window.
 */
#include "features/guild/escort/windows/EscortDlgUI.h"

#include "config/tables/Guildescort.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortDlgDefine.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/guild/escort/windows/EscortListUI.h"
#include "features/guild/escort/windows/EscortPresidentUI.h"
#include "features/guild/escort/windows/EscortSubmitUI.h"
#include "features/tasks/npc/NpcLogic.h"
#include "protocol/Guild.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// The teamConvoy value of guild rows; own rows have 1.
constexpr int kGuildRun = 2;

bool IsOfficer() {
  const auto membership = GuildData::Instance().UnionSyncData();
  return membership && (membership->union_duty() == 1 || membership->union_duty() == 2);
}

}  // namespace

COMPONENT(EscortDlgUI, NpcLoaderbase, FIELDS(objs, ownUI, presidentUI, ownSubmitUI, guildSubmitUI, msgObj));

void EscortDlgUI::OnShown() {
  EscortMgr::Inst().RequestEscortAllInfo();
  WhileShown::Of(this).Listen(enumGameEvent::Escort, {this, &EscortDlgUI::callback});
}

void EscortDlgUI::callback(const Any& change) {
  const auto retn = As<EscortMgr::EscortRetn>(change);
  if (!retn) return;
  // Other types, such as Info or Repair, leave the window open.
  if (retn->type == EscortMgr::EscortRetnType::Recved || retn->type == EscortMgr::EscortRetnType::Submit) {
    NpcLogic::Inst().SetUI(false, WinID::NPC, false);
  }
}

void EscortDlgUI::UpdateShow(int npcID) {
  EscortMgr& escorts = EscortMgr::Inst();
  if (!escorts.IsEscortNpc(npcID)) {
    GetNode()->SetActive(false);
    return;
  }
  for (const Ref<Node>& view : objs) view->SetActive(false);
  GetNode()->SetActive(true);

  // This call drops expired runs first, so a run past its time limit counts as none below and new
  // ones can be offered.
  const Ptr<EscortItem> run = escorts.EscortLib().oneItem();
  if (npcID == escorts.escortNpc() && escorts.isEscortInTime()) {
    // A run under way blocks taking another. The text tells a guild run from an own one, and a run
    // without a config row is treated as own.
    if (run) {
      const auto row = run->config();
      const bool guildRun = row && row->teamConvoy == kGuildRun;
      msgObj->GetNode()->SetActive(true);
      msgObj->SetText(
          EscortDlgDefine::Text(guildRun ? EscortDlgDefine::ESCORT_ERROR1 : EscortDlgDefine::ESCORT_ERROR2));
    } else if (IsOfficer()) {
      presidentUI->SetData();
    } else {
      ownUI->SetData();
    }
    return;
  }
  if (!run) return;
  const auto row = run->config();
  if (row && row->teamConvoy == kGuildRun) {
    guildSubmitUI->SetData();
  } else {
    ownSubmitUI->SetData();
  }
}

}  // namespace kelm
