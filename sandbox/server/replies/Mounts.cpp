// The player's mounts: unlocking by card and by composing, riding, feeding and upgrading, and timed unlocks that run
// out. A mount's experience is counted from its unlock, as the upgrade table counts the start of each level.
#include <map>

#include "base/Text.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "core/utility/Attributes.h"
#include "engine/scene/Clock.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMounts.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// Answers the client's mount requests from a list of mounts kept on the playing role, with each
// mount's level, experience and unlock times. Cards and composing both go through Unlock, which
// sets the times, starts an expiry timer and has the role's figures told again. Readers ask
// Unlocked, which checks the clock as well as the flag, so a mount past its time counts as locked
// even before its timer has lowered the flag. Timers are set again on entering the game. Riding
// lives in the role's looks, not in the mount list.
KEEP_ROLE_STATE(SandboxMounts, &SandboxMounts::horses, &SandboxMounts::lastHorse)

namespace {

uint32_t Now() { return static_cast<uint32_t>(Clock::UtcNow().UnixSeconds()); }

// The looks of the role that plays; before any role has entered, a scratch one.
CharFacadeProto& Looks(SandboxServer& server) {
  // With no role playing, writes land in this one shared object, so callers can read and write the
  // looks without a null check.
  static CharFacadeProto nobody;
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->info.mutable_facade() : nobody;
}

// The upgrade row of a mount's level, or none.
Row<MountUpgradeConfig> LevelRow(uint32_t mount, uint32_t level) {
  // std::cmp_equal compares by value across signed and unsigned, so a -1 in the table cannot match
  // 4294967295. An empty result for level + 1 is how feeding and upgrading recognise the top
  // level.
  return ConfigMgr::Inst().MountUpgrade.configs().FirstWhere([&](const MountUpgradeConfig& row) {
    return std::cmp_equal(row.mountid, mount) && std::cmp_equal(row.level, level);
  });
}

// The sheet follows what the mounts give, as it follows the gear.
void TellFigures(SandboxServer& server) {
  if (server.State<Accounts>().playing) SandboxBag::TellFightPower(server);
}

// Leaves lastHorse alone, so the mount just left can still be named as the last one ridden.
void Dismount(SandboxServer& server) {
  Looks(server).set_cur_horse_id(0);
  if (server.State<Accounts>().playing) SandboxWorld::Of(server).SendPlayerLooks();
}

// A timed unlock ends when its time is up, if nothing extended it meanwhile.
void WatchExpiry(SandboxServer& server, uint32_t id) {
  // The mount must already be in the list. Its flag must be raised too, or no timer is set.
  const HorseItemInfo& horse = SandboxMounts::Of(server).horses.at(id);
  if (!horse.horse_unlock() || horse.forever()) return;
  const uint32_t ends = horse.lock_time() + horse.continue_time();
  // The comparison guards the unsigned subtraction from wrapping. A time already past gives a
  // delay of 0, so an unlock that ran out while nobody watched ends the same way, notice included.
  const double in = ends > Now() ? static_cast<double>(ends - Now()) : 0.0;
  // The timer carries the id and the end it was set for, not a reference, since the mount may have
  // changed by the time it fires.
  server.Later(in, [&server, id, ends] {
    auto& horses = SandboxMounts::Of(server).horses;
    const auto found = horses.find(id);
    // An extension moves the end and sets its own timer, so the older one must do nothing.
    // Unlocked at 1000 for 3600, a mount ends at 4600; another 3600 makes it 8200, and the timer
    // for 4600 finds 8200 and returns. If two timers share an end, the first lowers the flag and
    // the second stops at it.
    if (found == horses.end() || found->second.forever() || !found->second.horse_unlock() ||
        found->second.lock_time() + found->second.continue_time() != ends) {
      return;
    }
    found->second.set_horse_unlock(false);
    if (Looks(server).cur_horse_id() == id) Dismount(server);
    TellFigures(server);
    NotifyPlayerHorseTimeout notice;
    notice.set_horse_id(id);
    if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
  });
}

// Unlocks for `seconds`, -1 for good; a timed unlock of an unlocked mount lasts longer.
HorseItemInfo& Unlock(SandboxServer& server, uint32_t id, int seconds) {
  HorseItemInfo& horse = SandboxMounts::Of(server).horses[id];
  horse.set_horse_id(id);
  // A new entry has level 0; raising it to 1 lets LevelRow look for a first level. A mount
  // unlocked again keeps the level it had reached.
  if (horse.level() == 0) horse.set_level(1);
  if (seconds < 0) {
    // A later timed card leaves this flag and the times untouched, so it cannot shorten a
    // permanent unlock.
    horse.set_forever(true);
  } else if (!horse.forever()) {
    // Asks Unlocked rather than the bare flag: a mount whose time has run out starts afresh from
    // now, instead of adding seconds to a period already over.
    if (SandboxMounts::Unlocked(horse)) {
      horse.set_continue_time(horse.continue_time() + static_cast<uint32_t>(seconds));
    } else {
      horse.set_lock_time(Now());
      horse.set_continue_time(static_cast<uint32_t>(seconds));
    }
  }
  horse.set_horse_unlock(true);
  // Has to follow the flag and the times, because WatchExpiry reads them to decide whether to set
  // a timer and for when.
  WatchExpiry(server, id);
  TellFigures(server);
  return horse;
}

// Refusals pass null for the horse, so the notice carries just the code and an empty list.
void SendUpdate(SandboxPeer& client, int code, const HorseItemInfo* horse) {
  HorseInfoUpdateNotify notice;
  notice.set_retCode(code);
  if (horse) notice.horsesInfo().Add(*horse);
  client.Send(notice);
}

}  // namespace

SandboxMounts& SandboxMounts::Of(SandboxServer& server) {
  // Without a playing role the state hangs on the server instead, so mounts unlocked then are not
  // in the role's list.
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->State<SandboxMounts>() : server.State<SandboxMounts>();
}

bool SandboxMounts::Unlocked(const HorseItemInfo& horse) {
  if (!horse.horse_unlock()) return false;
  // The end itself is already locked: with a lock time of 1000 and 60 seconds, 1059 is unlocked
  // and 1060 is not.
  return horse.forever() || Now() < horse.lock_time() + horse.continue_time();
}

List<Attr> SandboxMounts::Gives() const {
  List<Attr> given;
  // Sums by attribute number, so two sources of the same attribute become one entry. Values of
  // zero or less are dropped before the cast to unsigned, where a negative would turn huge.
  const auto add = [&given](int tableId, int value) {
    if (tableId <= 0 || value <= 0) return;
    const auto number = static_cast<uint32_t>(Utility::GetConfigIdByAttrId(tableId));
    const int at = given.FindIndex([&](const Attr& each) { return each.AttrNum() == number; });
    if (at >= 0) return given[at].set_Attrvalue(given[at].Attrvalue() + static_cast<uint32_t>(value));
    Attr gained;
    gained.set_AttrNum(number);
    gained.set_Attrvalue(static_cast<uint32_t>(value));
    given.Add(gained);
  };
  int onShow = 0;
  for (const auto& [id, horse] : horses) {
    if (!Unlocked(horse)) continue;
    // Just the row of the current level counts; the rows of lower levels are not added to it.
    if (const auto level = LevelRow(id, horse.level())) {
      for (const auto& each : level->useattr) add(each.id, each.value);
    }
    const auto row = ConfigMgr::GetMountMountCfg(static_cast<int>(id));
    if (row && row->isShow == 1) ++onShow;
  }
  for (const auto& step : ConfigMgr::Inst().MountCollect.configs()) {
    // Collection steps add up: with steps at 1, 3 and 5 mounts and 3 on show, the first two both
    // give their attributes.
    if (step->collectNum > onShow) continue;
    for (const auto& each : step->collect) add(each.Att, each.Count);
  }
  return given;
}

std::optional<SandboxMounts::Card> SandboxMounts::CardOf(uint32_t itemId) {
  const auto card = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId));
  if (!card) return std::nullopt;
  // The item's value reads "mount,seconds": "12, 3600" gives mount 12 for an hour, and "12,-1"
  // gives it for good.
  const auto parts = Split(card->functionValue, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto mount = ParseInt(Trim(parts[0]));
  const auto seconds = ParseInt(Trim(parts[1]));
  const auto row = mount ? ConfigMgr::GetMountMountCfg(*mount) : nullptr;
  // The link must hold both ways: the card names the mount, and the mount's needItem lists the
  // card. This keeps out other items whose value happens to be two numbers.
  if (!row || !seconds || !row->needItem.Contains(static_cast<int>(itemId))) return std::nullopt;
  return Card{static_cast<uint32_t>(*mount), *seconds};
}

// Returns false and sends nothing when the item is no mount card, so it can be tried on whatever
// item was used.
bool SandboxMounts::UnlockByCard(SandboxServer& server, SandboxPeer& client, uint32_t cardId) {
  const std::optional<Card> card = CardOf(cardId);
  if (!card) return false;
  PlayerActiveHorseRep reply;
  reply.set_ret(0);
  reply.mutable_horse_info() = Unlock(server, card->mount, card->seconds);
  client.Send(reply);
  return true;
}

ANSWER(PlayerGetHorseInfoReq) {
  SandboxMounts& mounts = SandboxMounts::Of(server);
  PlayerGetHorseInfoRep reply;
  CharacterHorseInfo& info = reply.mutable_horse_info();
  info.set_last_horse_id(mounts.lastHorse);
  info.set_cur_horse_id(Looks(server).cur_horse_id());
  for (auto& [id, horse] : mounts.horses) {
    // Lowers flags that have outlived their time before copying, so the list sent agrees with
    // Unlocked. Locked mounts are still listed, with their level and experience.
    if (horse.horse_unlock() && !SandboxMounts::Unlocked(horse)) horse.set_horse_unlock(false);
    info.horse_info().Add(horse);
  }
  client.Send(reply);
}

// A card's use unlocks its mount and answers for the unlock request that follows it.
AFTER(PackageUseReq) {
  const uint32_t used = SandboxBag::Of(server).lastUsed;
  if (used != 0 && SandboxMounts::UnlockByCard(server, client, used)) SandboxMounts::Of(server).cardJustUsed = used;
}

ANSWER(PlayerActiveHorseReq) {
  SandboxMounts& mounts = SandboxMounts::Of(server);
  // UnlockByCard has already sent the reply to this request, so a match is met with silence.
  // Clearing the mark makes it good for one request, and the test for 0 stops a request for item 0
  // from matching an empty mark.
  if (mounts.cardJustUsed != 0 && mounts.cardJustUsed == request.item_id()) {
    mounts.cardJustUsed = 0;
    return;
  }
  PlayerActiveHorseRep refusal;
  refusal.set_ret(static_cast<uint32_t>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
  client.Send(refusal);
}

ANSWER(PlayerMountHorseReq) {
  SandboxMounts& mounts = SandboxMounts::Of(server);
  // Uses find, not [], so asking for an unknown mount adds no entry to the list.
  const auto found = mounts.horses.find(request.horse_id());
  PlayerMountHorseRep reply;
  if (found == mounts.horses.end() || !SandboxMounts::Unlocked(found->second)) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_HORSE_IS_LOCKED));
    return client.Send(reply);
  }
  Looks(server).set_cur_horse_id(request.horse_id());
  if (server.State<Accounts>().playing) SandboxWorld::Of(server).SendPlayerLooks();
  mounts.lastHorse = request.horse_id();
  reply.set_ret(0);
  reply.set_cur_horse_id(request.horse_id());
  reply.set_last_horse_id(mounts.lastHorse);
  client.Send(reply);
}

ANSWER(PlayerDisMountHorseReq) {
  Dismount(server);
  PlayerDisMountHorseRep reply;
  reply.set_ret(0);
  reply.set_last_horse_id(SandboxMounts::Of(server).lastHorse);
  client.Send(reply);
}

ANSWER(PlayerComposeHorseReq) {
  const auto row = ConfigMgr::GetMountMountCfg(static_cast<int>(request.horse_id()));
  PlayerComposeHorseRsp reply;
  // A mount that cannot be composed gets the same refusal as one whose pieces are too few.
  if (!row || row->composeId == 0 || row->composeNum <= 0 ||
      SandboxBag::Of(server).Held(static_cast<uint32_t>(row->composeId)) < row->composeNum) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  SandboxBag::Of(server).Take(server, static_cast<uint32_t>(row->composeId), row->composeNum);
  PlayerActiveHorseRep unlocked;
  unlocked.set_ret(0);
  unlocked.mutable_horse_info() = Unlock(server, request.horse_id(), -1);
  // Two messages answer one request: the unlocked mount first, then the result of the composing.
  client.Send(unlocked);
  reply.set_ret(0);
  client.Send(reply);
}

ANSWER(FeedMountReq) {
  auto& horses = SandboxMounts::Of(server).horses;
  const auto found = horses.find(request.mountid());
  if (found == horses.end() || !SandboxMounts::Unlocked(found->second)) {
    return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_IS_LOCKED), nullptr);
  }
  HorseItemInfo& horse = found->second;
  const auto next = LevelRow(horse.horse_id(), horse.level() + 1);
  if (!next || request.items().IsEmpty())
    return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_EXP_MAX), nullptr);
  // The first kind of food in the request is the one used; further entries are ignored.
  const UseItems& food = request.items().First();
  const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(food.itemId()));
  const auto worth = item ? ParseInt(Trim(item->functionValue)) : std::nullopt;
  const int count = static_cast<int>(food.itemNum());
  if (!worth || *worth <= 0 || count <= 0 || SandboxBag::Of(server).Held(food.itemId()) < count) {
    return SendUpdate(client, static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK), nullptr);
  }
  const auto full = static_cast<uint32_t>(next->totalexp);
  // Checked before the food is taken, so a mount waiting for its upgrade eats nothing.
  if (horse.exp() >= full) return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_EXP_MAX), nullptr);
  SandboxBag::Of(server).Take(server, food.itemId(), count);
  // Experience stops at the start of the next level. With 250 of 300 and two foods worth 40, the
  // sum of 330 is cut to 300, and both foods are spent. The figures need no telling, since Gives
  // depends on the level and not on experience.
  horse.set_exp(std::min(full, horse.exp() + static_cast<uint32_t>(*worth * count)));
  SendUpdate(client, 0, &horse);
}

ANSWER(UpgradeMountReq) {
  auto& horses = SandboxMounts::Of(server).horses;
  const auto found = horses.find(request.mountid());
  if (found == horses.end() || !SandboxMounts::Unlocked(found->second)) {
    return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_IS_LOCKED), nullptr);
  }
  HorseItemInfo& horse = found->second;
  const auto level = LevelRow(horse.horse_id(), horse.level());
  const auto next = LevelRow(horse.horse_id(), horse.level() + 1);
  // Both rows are needed: the current level's names the items to pay, the next level's the
  // experience to reach.
  if (!level || !next) return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_EXP_MAX), nullptr);
  if (horse.exp() < static_cast<uint32_t>(next->totalexp)) {
    return SendUpdate(client, static_cast<int>(ERetCode::RET_HORSE_EXP_NOT_EMOUGH), nullptr);
  }
  // Checks the whole price before taking any of it, so a refusal leaves the bag as it was.
  for (const auto& need : level->upgradeitem) {
    if (SandboxBag::Of(server).Held(static_cast<uint32_t>(need.id)) < need.num) {
      return SendUpdate(client, static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK), nullptr);
    }
  }
  for (const auto& need : level->upgradeitem)
    SandboxBag::Of(server).Take(server, static_cast<uint32_t>(need.id), need.num);
  // Experience is not reduced, as totalexp counts from the unlock: a mount that reaches level 3 at
  // 300 goes on from 300.
  horse.set_level(horse.level() + 1);
  SendUpdate(client, 0, &horse);
  TellFigures(server);
}

// At each entry, the timed unlocks that are still running are watched again.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Goes on only if the role now playing is the one the request asked for.
  if (!role || role->info.playerId() != request.charId()) return;
  for (const auto& [id, horse] : SandboxMounts::Of(server).horses) WatchExpiry(server, id);
}

namespace {

// "@mountexpire,<mount id>": the server tells the role that its time on that mount is up.
GM_VERB(mountexpire, "ends the timed unlock of a mount of the mount table") {
  const auto id = ParseInt(Trim(args[0]));
  if (!id || !ConfigMgr::GetMountMountCfg(*id)) return static_cast<uint32_t>(ERetCode::RET_PARMAR_ERROR);
  auto& horses = SandboxMounts::Of(server).horses;
  // A permanent unlock stays as it is, yet the notice below is still sent, as it is for a mount
  // the role does not have. Lowering the flag also makes a timer still waiting for this mount
  // return without a second notice.
  if (const auto found = horses.find(static_cast<uint32_t>(*id)); found != horses.end() && !found->second.forever()) {
    found->second.set_horse_unlock(false);
    if (Looks(server).cur_horse_id() == static_cast<uint32_t>(*id)) Dismount(server);
    TellFigures(server);
  }
  NotifyPlayerHorseTimeout notify;
  notify.set_horse_id(static_cast<uint32_t>(*id));
  client.Send(notify);
  return 0;
}

}  // namespace
}  // namespace kelm
