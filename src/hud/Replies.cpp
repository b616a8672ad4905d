/*
 * Hands server messages about gains, scene changes, activity boxes and unlocked functions to the
 * managers that deal with them. Most handlers pass the reply straight on, and those with a result
 * code check it before or after their own small step.
 */
#include "net/Replies.h"
#include "core/events/GameEvent.h"
#include "hud/GainTipsMgr.h"
#include "protocol/Activities.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace LogicNetHandle {

// Sent in the place of a box count, so that one event carries both the updates and the end.
constexpr int kNoMoreBoxes = -1;

ON_REPLY(OnExpShowRsp, NoticeShowExpRsp) { GainTipsMgr::Inst().ShowExpByServer(reply); }

ON_REPLY(OnAttrShowRsp, NoticeShowAttrRsp) { GainTipsMgr::Inst().ShowAttrByServer(reply); }

ON_REPLY(OnExpShowGold, NoticeShowExpGold) { GainTipsMgr::Inst().ShowGoldByServer(reply); }

// Automatic fighting has no time limit in this client.
ON_REPLY(OnAutoFightInfoRsp, NoticeLeiGuaLeftTimeRsp) {}

ON_REPLY(OnSkipGuideDuplicate, SkipGuideDupRsp) {
  // A refused skip leaves the window open.
  if (Refused(reply.retcode())) return;
  UIMgr::Inst().Close(WinID::FreshManDuplicateSkip);
}

ON_REPLY_TO(LOGIC_TO_CLIENT_TRANS_FAIL, SceneTransFail, TransSceneRsp) {
  // The send time is reset before the code is looked at, so a reply with code 0 clears it too.
  // Only a failure goes on to stop the path finding and show the message.
  SceneMgr::Inst().sendCMDTime = 0;
  if (reply.retcode() == 0) return;
  PlayerAction::Stop_mapfind(false, true);
  RefusedWithMessage(reply.retcode());
}

ON_REPLY(OnMBUpdate, ActivityCityBoxNumUpdate) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MonsterAttackBox, static_cast<int>(reply.box_num()));
}

ON_COMMAND(LOGIC_TO_CLIENT_ACTIVITY_CITY_BOX_END_NOTIFY, OnMBEnd) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MonsterAttackBox, kNoMoreBoxes);
}

ON_REPLY(OnFuncUnlock, FunctionUnlockNotify) { GameData::Inst().RevFuncUnlock(reply); }

ON_REPLY(OnFuncUnlockInfo, FunctionUnlockInfo) { GameData::Inst().RevFuncUnlockInfo(reply); }

}  // namespace LogicNetHandle

}  // namespace kelm
