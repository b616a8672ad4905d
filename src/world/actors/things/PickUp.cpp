// Picking up the drops that the main player walks over.
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Constant.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/GainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Bag.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm {
namespace {

// Rows of the constant table.
constexpr int kPickUpArea = 130100075;       // Hundredths of a unit.
constexpr int kFullTime = 130100113;         // Seconds between two "bag is full".
constexpr int kVerifyTime = 130100114;       // Seconds between two "not yours yet".
constexpr int kLeastProtection = 130100197;  // Milliseconds. A shorter protection does not count.
constexpr int kPickUpPause = 130100252;      // Milliseconds.
constexpr int kMostDropsAtOnce = 130100253;

constexpr int kMsgBagFull = 100094;
constexpr int kMsgNotYours = 100744;
constexpr int kMsgProtected = 100745;

constexpr float kDefaultPickArea = 2;
// The seconds for which a drop is kept for its owners.
constexpr int kpickUpTime = 20;
// The milliseconds after which a drop is asked for again if there has been no answer.
constexpr uint64_t kAnswerTimeout = 1000;

// True at most once in the seconds that the constant gives.
bool IsTimeToRepeat(uint32_t& lastTime, int constantId) {
  // The comparison is signed and strict. With a constant of 5 and a last time of 100, second 105
  // is still silent and 106 speaks. Only a success moves `lastTime`, so refused tries do not
  // prolong the silence.
  const uint32_t now = GameData::Inst().CurTime();
  if (int64_t{now} - lastTime <= ConfigMgrEx::GetConstant(constantId)) return false;
  lastTime = now;
  return true;
}

bool BelongsToPlayer(const DropThings& drop) {
  // What these ids are depends on the type: players, teams, camps or unions.
  const List<uint64_t>& owners = drop.dropTypeList;
  switch (drop.dropType) {
    case DropType::Alone:
    case DropType::Public:
      return true;
    case DropType::Private:
      return owners.Contains(GameData::player()->GetActorId());
    case DropType::Team:
      return owners.Contains(UITeamMgr::Inst().TeamId);
    case DropType::Camp:
      return owners.Contains(static_cast<uint64_t>(CampMgr::Inst().CampID()));
    case DropType::Union:
      return owners.Contains(GameData::playerProperty()->unionID());
  }
  // Reached by a value outside the enum, which the cast in DropBroadcast lets through. Such a drop
  // counts as somebody else's.
  return false;
}

}  // namespace

float ThingsResourceMgr::PickArea() {
  const Row<ConstantConstantConfig> row = ConfigMgr::GetConstantConstantCfg(kPickUpArea);
  // A constant of 250 gives a reach of 2.5.
  return row ? static_cast<float>(row->constantdata) / 100 : kDefaultPickArea;
}

void ThingsResourceMgr::DropUpdate() {
  const List<Ref<DropThings>> drops = DropThingsList();
  if (drops.IsEmpty() || GameData::player()->IsDead()) return;

  const Vec3 playerPosition = GameData::player()->GetPosition();
  const float reach = PickArea();
  // One clock serves all drops. At 999 milliseconds since `dropCD` those asked for are still left
  // alone; at 1000 they may be asked for again.
  const bool awaitsAnswer = GameData::Inst().CurMilliTime() - dropCD < kAnswerTimeout;
  List<uint64_t> dropList;
  for (const Ref<DropThings>& drop : drops) {
    // Written before the reach is tested, so drops that are too far away get a fresh distance too.
    drop->toDistance = Length(Flat(drop->GetPosition() - playerPosition));
    if (drop->toDistance > reach || (drop->hasSend && awaitsAnswer)) continue;
    // This asks only about the player's settings. Ownership, protection and room in the bag are
    // checked in RequestPickupDrop.
    if (drop->VerifyPickUp()) dropList.Add(drop->GetActorId());
  }
  if (!dropList.IsEmpty()) RequestPickupDrop(dropList);
}

void ThingsResourceMgr::RequestPickupDrop(const List<uint64_t>& itemIDs) {
  PakcagePickupDropReq request;
  const int most = ConfigMgrEx::GetConstant(kMostDropsAtOnce);
  for (const uint64_t id : itemIDs) {
    // The limit counts accepted drops, not ids looked at, so a refused drop takes no place from a
    // later one.
    if (request.dropLst().Count() >= most) break;
    const Ref<DropThings> drop = FindDropThings(id);
    if (!drop) continue;
    // A refusal also clears the flag, so DropUpdate can try the drop again without waiting for the
    // answer timeout.
    drop->hasSend = VerifyPickUp(id);
    if (!drop->hasSend) continue;
    request.dropLst().Add(drop->serverID);
    // The reply names drops by id alone, so the icon is remembered for the tip. Asking again
    // leaves an existing entry as it is.
    iconDict.TryAdd(drop->serverID, drop->Icon());
  }
  if (request.dropLst().IsEmpty()) return;
  // Set only after the loop. Set inside it, IsPausedFor would turn down the other public drops of
  // the same batch.
  dropCD = GameData::Inst().CurMilliTime();
  GameNetWork::Inst().SendDataToLogicServer(request);
}

bool ThingsResourceMgr::VerifyPickUp(uint64_t dropID) {
  const Ref<DropThings> drop = FindDropThings(dropID);
  if (!drop || IsPausedFor(*drop)) return false;

  // In 64 bits and signed, so that a drop time slightly ahead of the clock gives a small negative
  // age and not a huge one.
  const int64_t age = int64_t{GameData::Inst().CurTime()} - drop->dropTime;
  if (!BelongsToPlayer(*drop)) {
    if (age >= kpickUpTime) return true;
    // Someone else's drop that is 12 seconds old is announced with the 8 seconds that remain of
    // 20.
    ExplainWait(kMsgNotYours, kpickUpTime - age);
    return false;
  }
  // Milliseconds are cut down to whole seconds: 4500 becomes 4, so at an age of 3 one second is
  // left, and at 4 none.
  const int64_t protectionLeft = drop->protectedTime / 1000 - age;
  if (drop->protectedTime > ConfigMgrEx::GetConstant(kLeastProtection) && protectionLeft > 0) {
    ExplainWait(kMsgProtected, protectionLeft);
    return false;
  }
  return HasRoomFor(*drop);
}

// Where many may grab, nobody may do so without a pause.
bool ThingsResourceMgr::IsPausedFor(const DropThings& drop) const {
  const DropType type = drop.dropType;
  if (type != DropType::Public && type != DropType::Camp && type != DropType::Union) return false;
  // `dropCD` is set by requests and by replies, so the pause counts from whichever came last.
  return GameData::Inst().CurMilliTime() - dropCD < static_cast<uint64_t>(ConfigMgrEx::GetConstant(kPickUpPause));
}

void ThingsResourceMgr::ExplainWait(int messageId, int64_t seconds) {
  // Both messages share `verifyTime`, so showing one silences the other for a while as well.
  if (IsTimeToRepeat(verifyTime, kVerifyTime)) AlertMgr::Inst().ShowMsg(messageId, seconds);
}

bool ThingsResourceMgr::HasRoomFor(const DropThings& drop) {
  // Gold and task items are let through without asking about the bag.
  if (drop.configID == GoldID || IsTaskItem(drop.configID)) return true;
  if (!BagMgr::Inst().IsFullInBag(drop.configID, 1)) return true;
  if (IsTimeToRepeat(fullTime, kFullTime)) AlertMgr::Inst().ShowMsg(kMsgBagFull);
  return false;
}

void ThingsResourceMgr::ResponsePickupDrop(const PakcagePickupDropRet& reply) {
  // The server's tick replaces the local time of the request, and both the pause and the answer
  // timeout now count from it.
  dropCD = reply.pickup_tick();
  for (const uint64_t id : reply.drop_list()) {
    if (iconDict.Contains(id)) {
      // A copy, because the entry is removed before the icon is used.
      const std::string icon = iconDict[id];
      iconDict.Remove(id);
      GainTipsMgr::Inst().AddItem(icon);
      GameEvent::Inst().DispatchEvent(enumGameEvent::UIGainItemInfo, icon);
    }
    // Done even when no icon was remembered; such a drop goes without a tip.
    RemoveThingsByServerID(id);
  }
  for (const uint64_t id : reply.fail_list()) {
    iconDict.Remove(id);
    // Makes the drop eligible again at once, where an unanswered one has to wait for the timeout.
    if (const Ref<DropThings> drop = FindDropThings(id)) drop->hasSend = false;
  }
}

void ThingsResourceMgr::DropBroadcast(const PackageDropTypeUpdateRsp& notice) {
  const Ref<DropThings> drop = FindDropThings(notice.drop_cid());
  // The drop may have been removed before the notice came.
  if (!drop) return;
  drop->dropType = static_cast<DropType>(notice.drop_type());
  drop->ShowTopInfo(drop->IsPrecious());
}

}  // namespace kelm
