// What the server says of the guild's timed activities: the activity NPCs and their talk, the lost-city battle with
// its tracker, score, sides, flag carrier, score board, badge and awards, and the goblin and spirit trackers.
#include "net/Replies.h"

#include "features/guild/GuildActivity.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "protocol/Activities.h"
#include "protocol/Welfare.h"

namespace kelm::LogicNetHandle {

// Fills the table of NPC states that the talk requests and replies depend on.
ON_REPLY(OnActivityNotifyNpcState, ActivityNotifyNpcState) {
  GuildActivity::Instance().OnActivityNotifyNpcState(reply);
}

// Takes the listed NPCs out of that table, and closes the NPC window if it was talking to one of
// them.
ON_REPLY(OnActivityNotifyNpcDie, ActivityNotifyNpcDie) { GuildActivity::Instance().OnActivityNotifyNpcDie(reply); }

// The reply number picks which of the NPC's dialog texts is shown.
ON_REPLY(OnActivityTalkRsp, ActivityTalkRsp) { GuildActivity::Instance().OnActivityTalkRsp(reply); }

ON_REPLY(OnActivityLostCityTrack, ActivityLostCityTrackNotify) {
  GuildActivity::Instance().OnActivityLostCityTrack(reply);
}

ON_REPLY(OnActivityLostCityInfoRsp, ActivityLostCityInfoRsp) {
  GuildActivity::Instance().OnActivityLostCityInfoRsp(reply);
}

// The score is only stored here; no window is opened for it.
ON_REPLY(OnActivityLostCityScoreChange, ActivityLostCityScoreChange) {
  GuildActivity::Instance().OnActivityLostCityScoreChange(reply);
}

ON_REPLY(OnActivityLostCityInfoChange, ActivityLostCityInfoChange) {
  GuildActivity::Instance().OnActivityLostCityInfoChange(reply);
}

// Brings the carrier and the flag's camp together, as the camp decides which flag is hung.
ON_REPLY(OnActivityLostCityConvoyNotify, ActivityLostCityConvoyNotify) {
  GuildActivity::Instance().OnActivityLostCityConvoyNotify(reply);
}

// The badge goes to the battle screen's static members and not through GuildActivity. The id is
// stored before the update is called, so that the update can read the new one.
ON_REPLY(OnLostCityGuildBadgeNotify, ActivityLostCityIconNotify) {
  UIGuildBattleMain::GuildBadgeId = static_cast<int>(reply.iconId());
  UIGuildBattleMain::UpdateBadgeAction();
}

// Comes both as the answer to a fetch and unasked; only the former is announced to the player.
ON_REPLY(OnActivityLostCityAwardsUpdate, ActivityLostCityAwardsUpdate) {
  GuildActivity::Instance().OnActivityLostCityAwardsUpdate(reply);
}

// This reply and the two below carry a type, and types other than 8 and 9 are ignored.
ON_REPLY(OnCGOperateLimitAddStageRsp, CGOperateLimitAddStageRsp) {
  GuildActivity::Instance().OnCGOperateLimitAddStageRsp(reply);
}

ON_REPLY(OnCGOperateLimitStageUpdateRsp, CGOperateLimitStageUpdateRsp) {
  GuildActivity::Instance().OnCGOperateLimitStageUpdateRsp(reply);
}

ON_REPLY(OnCGOperateLimitStageDelRsp, CGOperateLimitStageDelRsp) {
  GuildActivity::Instance().OnCGOperateLimitStageDelRsp(reply);
}

}  // namespace kelm::LogicNetHandle
