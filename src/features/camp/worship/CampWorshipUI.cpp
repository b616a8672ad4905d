/*
 * Hands the NPC of the opening parameter to both halves of the window and turns the camera to that
 * NPC. The camera is given back in UnRegister, not in the button's handler.
 */
#include "features/camp/worship/CampWorshipUI.h"

#include "engine/scene/Registration.h"
#include "features/camp/CampWorshipWinParam.h"
#include "features/camp/worship/WorshipLeftUI.h"
#include "features/camp/worship/WorshipRightUI.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {

COMPONENT(CampWorshipUI, IWin, FIELDS(left, right), HANDLERS(CloseBtn));

void CampWorshipUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = As<CampWorshipWinParam>(winParam);
  // Without its own parameter the window stays open with both halves unfilled and the camera
  // unmoved.
  if (!param) return;
  left->BindData(param->npcID);
  right->BindData(param->npcID);
  if (const Ref<NPC> statue = ActorMgr::Inst().GetNPCbyId(param->npcID)) NpcCameraMgr::Start(statue);
}

void CampWorshipUI::UnRegister() {
  NpcCameraMgr::Stop();
  IWin::UnRegister();
}

void CampWorshipUI::CloseBtn() { UIMgr::Inst().Close(WinID::Worship); }

}  // namespace kelm
