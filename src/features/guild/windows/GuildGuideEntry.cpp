/*
 * Does the work behind a guide entry's button. BindRow copies the row's trigger and the target
 * that goes with it; Go checks the opening hours, clears the red point, closes the guild window
 * and then follows the trigger to an NPC, a window or the guild's map.
 */
#include "features/guild/windows/GuildGuideEntry.h"

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(GuildGuideEntry, BaseItem, FIELDS(RedPoint));

namespace {

constexpr int kMsgNotInTime = 100795;

enum Trigger { kWalkToNpc = 1, kOpenWindow = 2, kToMapBorn = 3, kToGuildNpc = 4 };

}  // namespace

void GuildGuideEntry::SetSelected() {}

void GuildGuideEntry::SetUnSelected() {}

void GuildGuideEntry::BindRow(const GuildGuildanceConfig& row) {
  guidanceId = row.guidanceId;
  linkActId = row.cognateActiveId;
  RedPoint->SetActive(GuildData::Inst().RedPointFlag(guidanceId));
  triggerTpye = row.triggerTpye;
  // The meaning of triggerId depends on the trigger, so the two are set together: trigger 2 takes
  // the window from cognateUI, trigger 4 the NPC from cognateNpcId. An unknown trigger gets 0, and
  // Go then leads nowhere.
  switch (triggerTpye) {
    case kWalkToNpc:
    case kToMapBorn:
    case kToGuildNpc:
      triggerId = row.cognateNpcId;
      break;
    case kOpenWindow:
      triggerId = row.cognateUI;
      break;
    default:
      triggerId = 0;
      break;
  }
}

bool GuildGuideEntry::isOpen() const {
  // A linkActId of 0 means that no activity gates the entry. A linked activity that the config
  // does not have counts as closed, just like one outside its hours.
  if (linkActId == 0) return true;
  if (const auto activity = ConfigMgr::GetActivityDailyCfg(linkActId); activity && ConfigMgrEx::isInTime(activity)) {
    return true;
  }
  AlertMgr::Inst().ShowMsg(kMsgNotInTime);
  return false;
}

void GuildGuideEntry::Go() {
  if (!isOpen()) return;
  GuildData& guilds = GuildData::Inst();
  guilds.RedPointFlagFalse(guidanceId);
  guilds.CloseMainSecondLayer();
  // Closing the guild window may destroy this entry, so what it needs is copied first.
  const int trigger = triggerTpye;
  const int target = triggerId;
  guilds.Dispatch(GuildData::GuildUIEventType::QuitGuild);
  switch (trigger) {
    case kWalkToNpc:
      MapFindCross::Inst().StartNpc(target, 0, 0);
      return;
    case kOpenWindow:
      // These two windows are opened through GuildData; another id is taken as a WinID directly.
      if (target == static_cast<int>(WinID::GuildSupplies)) return guilds.OpenGuildSupplies();
      if (target == static_cast<int>(WinID::Guild)) return guilds.OpenGuild();
      UIMgr::Inst().Open(static_cast<WinID>(target));
      return;
    case kToMapBorn:
      return guilds.FindEnterGuildResident(target);
    case kToGuildNpc:
      return guilds.FindGuildNpc(target);
    default:
      return;
  }
}

}  // namespace kelm
