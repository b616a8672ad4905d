/*
 * Counts down to ArenaMgr's LeftTime against the server clock. ShowTime picks the first display
 * and starts the timer, whose ticks run ShowLeftTime until the end has passed; that clears
 * LeftTime, removes the blocks and sends the start request. The marker waits for a UI_Arena event
 * of type Start, which ArenaRetn handles.
 */
#include "features/instances/arena/windows/ArenaLeftTimeUI.h"

#include "base/Format.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/presentation/blocks/BlockMgr.h"

namespace kelm {

COMPONENT(ArenaLeftTimeUI, Component, FIELDS(timeObj, downObj));

void ArenaLeftTimeUI::OnShown() {
  ShowTime();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Arena, {this, &ArenaLeftTimeUI::ArenaRetn});
}

void ArenaLeftTimeUI::OnHidden() { GameTimer::Inst().FreeTimer(tipTimer); }

void ArenaLeftTimeUI::ShowTime() {
  const uint32_t now = GameData::Inst().CurTime();
  const uint32_t end = ArenaMgr::Inst().LeftTime;
  // At 100 with an end of 105 the label shows 5. Comparing before subtracting matters, because
  // both values are unsigned and would wrap. An end of 0 starts no timer, while an end already
  // reached blanks the label and still starts it, so that the ticks can send the request.
  if (now < end) {
    timeObj->GetNode()->SetActive(true);
    timeObj->SetText(ToText(end - now));
    downObj->SetActive(false);
  } else if (end == 0) {
    return;
  } else {
    timeObj->GetNode()->SetActive(true);
    timeObj->SetText("");
  }
  GameTimer::Inst().FreeTimer(tipTimer);
  tipTimer = GameTimer::Inst().CreateTimer({this, &ArenaLeftTimeUI::ShowLeftTime}, 0, 1);
}

void ArenaLeftTimeUI::ShowLeftTime() {
  const uint32_t now = GameData::Inst().CurTime();
  ArenaMgr& arena = ArenaMgr::Inst();
  // The comparison is strict: in the very second of the end the label shows 0, and the request
  // leaves on a later tick. It also keeps the subtraction below from wrapping.
  if (arena.LeftTime < now) {
    // The count-down is over before the request leaves, so that it is sent once.
    GameTimer::Inst().FreeTimer(tipTimer);
    arena.LeftTime = 0;
    timeObj->SetText("0");
    timeObj->GetNode()->SetActive(false);
    BlockMgr::Inst().DisapperAllBlock();
    arena.StartChallRequest();
    return;
  }
  timeObj->SetText(ToText(arena.LeftTime - now));
}

void ArenaLeftTimeUI::ArenaRetn(const Any& change) {
  const auto retn = As<ArenaMgr::ArenaRetnObj>(change);
  // Refresh events arrive through the same listener and must not show the start marker.
  if (!retn || retn->m_Type != ArenaMgr::ArenaRetnType::Start) return;
  downObj->SetActive(true);
  // The instance's time limit counts from the start of the fight.
  if (const Ptr<InstanceData> data = InstanceMgr::Inst().CurInstanceData()) data->dataTime = GameData::Inst().CurTime();
  BlockMgr::Inst().isOpenArenaUI = false;
}

}  // namespace kelm
