// The compass: marks to record and unlock, a compass item whose uses pay for each journey, and transport effects that
// items activate for a time or for good.
#include "sandbox/server/SandboxCompass.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Pandos.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// Keeps one compass state per role and answers the client's requests from it; every answer reaches
// that state through Of, which fills in the marks on first use. An inlay turns a bag item into a
// number of uses, and a journey resolves its mark through Target and then spends one use. Effects
// are kept with the moment they expire, and Current turns that into seconds left each time a reply
// is built. Requests are checked before anything is spent, so a refused one costs neither item nor
// use.
KEEP_ROLE_STATE(SandboxCompass, &SandboxCompass::marks, &SandboxCompass::itemId, &SandboxCompass::uses,
                &SandboxCompass::effects, &SandboxCompass::curEffect)

namespace {

constexpr uint32_t kKey = 180116060;
// This and the next are compared with an item row's functionType, while kKey above is the id of
// one item.
constexpr int kCompassItem = 29;
constexpr int kEffectItem = 34;

uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

int32_t Code(ERetCode code) { return static_cast<int32_t>(code); }

Vector3PB Point(Vec3 at) {
  Vector3PB point;
  point.set_x(at.x);
  point.set_y(at.y);
  point.set_z(at.z);
  return point;
}

// The seconds left of an activated effect; -1 for good.
int32_t Left(const PandosEffectInfo& effect) {
  // In a kept effect remainTime is only a marker, -1 for good and 1 for timed; the real end is in
  // expireTime.
  if (effect.remainTime() == -1) return -1;
  // The comparison comes first because the times are unsigned: once the expiry has passed, the
  // subtraction would wrap to a huge number. An expiry of 1000 gives 60 at 940 and 0 from 1000 on.
  return effect.expireTime() > Now() ? static_cast<int32_t>(effect.expireTime() - Now()) : 0;
}

// Builds a fresh copy for a reply and leaves the kept record alone. It looks up with find, so
// asking about an effect that was never activated adds no record and reports 0 seconds.
PandosEffectInfo Current(SandboxCompass& compass, uint32_t id) {
  PandosEffectInfo info;
  info.set_effectId(id);
  if (const auto found = compass.effects.find(id); found != compass.effects.end()) {
    info.set_remainTime(Left(found->second));
    info.set_expireTime(found->second.expireTime());
  } else {
    info.set_remainTime(0);
    info.set_expireTime(0);
  }
  return info;
}

// The mark of a transport request: -1 is the fixed one of the constant table.
std::optional<std::pair<uint32_t, Vec3>> Target(SandboxCompass& compass, int32_t index) {
  // Handled before the cast below, which would turn -1 into the mark index 4294967295.
  if (index == -1) {
    const auto row = ConfigMgr::GetPandosConstposCfg(-1);
    if (!row) return std::nullopt;
    return std::pair(static_cast<uint32_t>(row->mapId), Vec3(row->posX, row->posY, row->posZ));
  }
  const auto found = compass.marks.find(static_cast<uint32_t>(index));
  // A map id of 0 means that the mark is open but no place has been recorded in it yet, so there
  // is nowhere to go.
  if (found == compass.marks.end() || found->second.is_lock() || found->second.map_id() == 0) return std::nullopt;
  const auto& pos = found->second.pos();
  return std::pair(found->second.map_id(), Vec3(pos.x(), pos.y(), pos.z()));
}

}  // namespace

// Without a playing role the state falls back to one held by the server itself, so callers get a
// usable reference in either case. The marks are set up only while the map is empty, which keeps
// recorded places from being overwritten on later calls.
SandboxCompass& SandboxCompass::Of(SandboxServer& server) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  SandboxCompass& compass = role ? role->State<SandboxCompass>() : server.State<SandboxCompass>();
  if (compass.marks.empty()) {
    for (uint32_t index = 1; index <= kMarks; ++index) {
      ChracterPandosPos& mark = compass.marks[index];
      mark.set_index(index);
      mark.set_is_lock(index > kOpenAtFirst);
      mark.set_map_id(0);
    }
    // Open from the start, but with map 0 Target refuses it until MarkReborn has recorded a place.
    ChracterPandosPos& reborn = compass.marks[kReborn];
    reborn.set_index(kReborn);
    reborn.set_is_lock(false);
    reborn.set_map_id(0);
  }
  return compass;
}

// Records the spot where the role stands at the time of the call, so it must run before she is
// moved elsewhere. The client hears of it through the same message that answers a mark request,
// though it sent none.
void SandboxCompass::MarkReborn(SandboxServer& server, SandboxPeer& client) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role) return;
  ChracterPandosPos& reborn = Of(server).marks[kReborn];
  const Vec3 at = SandboxWorld::Of(server).PlayerPosition();
  reborn.set_map_id(static_cast<uint32_t>(role->info.mapId()));
  reborn.mutable_pos() = Point(at);
  PandosMarkRsp notice;
  notice.set_ret(0);
  notice.mutable_pos() = Point(at);
  notice.set_map_id(reborn.map_id());
  notice.set_index(static_cast<int32_t>(kReborn));
  client.Send(notice);
}

ANSWER(PandosInfoReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosInfoRsp reply;
  reply.set_item_id(compass.itemId);
  reply.set_lst_times(compass.uses);
  for (const auto& [index, mark] : compass.marks) reply.pos_list().Add(mark);
  // Every effect of the table is listed, with 0 seconds for those the role has not activated or
  // whose time is over.
  for (const auto& row : ConfigMgr::Inst().PandosEffect.configs()) {
    reply.effectInfo().Add(Current(compass, static_cast<uint32_t>(row->id)));
  }
  reply.set_curEffectId(compass.curEffect);
  client.Send(reply);
}

ANSWER(PandosUnlockReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosUnlockRsp reply;
  const auto found = compass.marks.find(request.index());
  // A mark that is already open is refused here, before a key could be taken for it.
  if (found == compass.marks.end() || !found->second.is_lock()) {
    reply.set_ret(Code(ERetCode::RET_PARMAR_ERROR));
  } else if (SandboxBag::Of(server).Held(kKey) < 1) {
    reply.set_ret(Code(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
  } else {
    SandboxBag::Of(server).Take(server, kKey, 1);
    found->second.set_is_lock(false);
    reply.set_ret(0);
  }
  client.Send(reply);
}

ANSWER(PandosMarkReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosMarkRsp reply;
  const auto found = compass.marks.find(request.index());
  // The upper bound matters even for a mark that exists and is open: through this request the
  // client may record only the numbered marks up to kMarks.
  if (found == compass.marks.end() || found->second.is_lock() || request.index() > SandboxCompass::kMarks) {
    reply.set_ret(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  const Vec3 at = SandboxWorld::Of(server).PlayerPosition();
  found->second.set_map_id(static_cast<uint32_t>(server.State<Accounts>().Playing().info.mapId()));
  found->second.mutable_pos() = Point(at);
  reply.set_ret(0);
  reply.mutable_pos() = Point(at);
  reply.set_map_id(found->second.map_id());
  reply.set_index(static_cast<int32_t>(request.index()));
  client.Send(reply);
}

ANSWER(PandosInlayReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  SandboxBag& bag = SandboxBag::Of(server);
  PandosInlayRsp reply;
  // The request names a place in the bag, not an item id; an empty place leaves the row null and
  // is refused below.
  const auto place = bag.items.find(static_cast<int>(request.item_idx()));
  const auto row =
      place != bag.items.end() ? ConfigMgr::GetItemItemCfg(static_cast<int>(place->second.item_id())) : nullptr;
  // The item's functionValue holds its number of uses as text, so "10" gives 10 uses; text that is
  // no number, zero or a negative number is refused.
  const auto uses = row ? ParseInt(Trim(row->functionValue)) : std::nullopt;
  if (!row || row->functionType != kCompassItem || !uses || *uses <= 0) {
    reply.set_ret(Code(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
    return client.Send(reply);
  }
  ItemProtoInfo stack = place->second;
  stack.set_item_num(stack.item_num() - 1);
  bag.Put(server, stack);
  compass.itemId = static_cast<uint32_t>(row->id);
  // The new uses replace what was left and are not added: 3 left and an item of 10 make 10, not
  // 13.
  compass.uses = static_cast<uint32_t>(*uses);
  reply.set_ret(0);
  reply.set_item_id(compass.itemId);
  reply.set_lst_times(compass.uses);
  client.Send(reply);
}

// The sing begins: everybody in view sees the effect in use.
ANSWER(PandosReadySendReq) {
  PandosReadySendBroadcast broadcast;
  broadcast.set_cid(SandboxWorld::Of(server).PlayerId());
  broadcast.set_effectId(SandboxCompass::Of(server).curEffect);
  client.Send(broadcast);
}

ANSWER(PandosSendReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosSendRsp reply;
  const auto target = Target(compass, request.index());
  if (compass.itemId == 0 || compass.uses == 0) {
    reply.set_ret(Code(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  if (!target) {
    reply.set_ret(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  // The last use also removes the item: uses go from 1 to 0, itemId becomes 0, and the next
  // journey is refused until another item is inlaid.
  if (--compass.uses == 0) compass.itemId = 0;
  SandboxWorld::Of(server).Transfer(static_cast<int>(target->first), target->second);
  reply.set_ret(0);
  reply.set_item_id(compass.itemId);
  reply.set_lst_times(compass.uses);
  client.Send(reply);
}

// Nothing of the client reads the answer.
ANSWER(PandosEffectInfoReq) {}

ANSWER(PandosEffectActivateReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosEffectActivateRsp reply;
  // The id is unsigned in the request but the table takes an int, so larger values are turned away
  // before the cast.
  const auto row =
      request.itemId() <= INT32_MAX ? ConfigMgr::GetItemItemCfg(static_cast<int>(request.itemId())) : nullptr;
  const auto parts = row ? Split(row->functionValue, ',') : std::vector<std::string>();
  // The functionValue is a pair of effect and seconds: "3,600" means effect 3 for 600 seconds. Any
  // other number of parts leaves both empty, which the check below refuses.
  const auto effect = parts.size() == 2 ? ParseInt(Trim(parts[0])) : std::nullopt;
  const auto seconds = parts.size() == 2 ? ParseInt(Trim(parts[1])) : std::nullopt;
  if (!row || row->functionType != kEffectItem || !effect || !seconds ||
      static_cast<uint32_t>(*effect) != request.effectId() || !ConfigMgr::GetPandosEffectCfg(*effect)) {
    reply.set_retCode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  if (SandboxBag::Of(server).Held(static_cast<uint32_t>(row->id)) < 1) {
    reply.set_retCode(Code(ERetCode::RET_PACKAGE_ITEM_NUM_LACK));
    return client.Send(reply);
  }
  SandboxBag::Of(server).Take(server, static_cast<uint32_t>(row->id), 1);
  PandosEffectInfo& kept = compass.effects[request.effectId()];
  kept.set_effectId(request.effectId());
  // An effect held for good stays so, even when a timed item is used on it.
  if (*seconds == -1 || kept.remainTime() == -1) {
    kept.set_remainTime(-1);
    kept.set_expireTime(0);
  } else {
    // Time is added to what is left, or counted from now once the effect has run out. With now at
    // 1000 and 600 seconds to add, an expiry of 1300 becomes 1900, and one of 900 becomes 1600.
    const uint64_t from = std::max(Now(), kept.expireTime());
    kept.set_remainTime(1);
    kept.set_expireTime(from + static_cast<uint64_t>(std::max(*seconds, 0)));
  }
  reply.set_retCode(0);
  reply.mutable_effectInfo() = Current(compass, request.effectId());
  client.Send(reply);
}

ANSWER(PandosEffectUseReq) {
  SandboxCompass& compass = SandboxCompass::Of(server);
  PandosEffectUseRsp reply;
  // Zero covers both an effect never activated and one that has expired; -1, for good, passes.
  if (Current(compass, request.effectId()).remainTime() == 0) {
    reply.set_retCode(Code(ERetCode::RET_PARMAR_ERROR));
    return client.Send(reply);
  }
  compass.curEffect = request.effectId();
  reply.set_retCode(0);
  reply.set_curEffectId(compass.curEffect);
  client.Send(reply);
}

// The compass is open to every role from its entry.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  constexpr auto id = static_cast<uint32_t>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PANDOS);
  List<FunctionUnlockData>& unlocked = role->info.mutable_unlockInfo().unlockInfo();
  // The unlock is recorded in the role's info below, so a later entry that finds it there sends no
  // second notice.
  if (unlocked.Exists([](const FunctionUnlockData& data) { return data.functionId() == id && data.isUnlock(); }))
    return;
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(id);
  notice.mutable_data().set_isUnlock(true);
  unlocked.Add(notice.data());
  client.Send(notice);
}

}  // namespace kelm
