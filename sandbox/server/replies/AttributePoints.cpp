// Attribute points: each level gives the role free points, which it spends on its six base attributes or takes back
// with a scroll of unlearning. The derived attributes follow the base ones as the character sheet counts them, from
// the conversion table, and the fight power with them, all in one attribute update before the result.
#include <map>

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using enum PlayerAttr;

constexpr uint32_t kResetScroll = 180104035;
constexpr int kBaseCount = 6;

PlayerAttr Spent(int index) { return static_cast<PlayerAttr>(static_cast<int>(P_ATTR_POINT_POWER) + index); }
PlayerAttr Base(int index) { return static_cast<PlayerAttr>(static_cast<int>(P_POWER) + index); }

// Collects the changed attributes, and sends them in one update.
class Changes {
 public:
  explicit Changes(SandboxServer& server) : m_role(server.State<Accounts>().Playing()) {}

  uint32_t Get(PlayerAttr attribute) const { return m_role.Attribute(attribute); }
  void Set(PlayerAttr attribute, uint32_t value) {
    m_role.SetAttribute(attribute, value);
    m_changed[static_cast<uint32_t>(attribute)] = value;
  }
  void Add(PlayerAttr attribute, int64_t delta) {
    Set(attribute, static_cast<uint32_t>(std::max<int64_t>(int64_t{Get(attribute)} + delta, 0)));
  }

  // The figures that follow the base attributes, by the character sheet's one rule, and the fight power with them,
  // from the points as they now stand.
  void SetFigures(SandboxServer& server) {
    SandboxBag::Of(server).SetFigures(m_role, [&](PlayerAttr attribute, uint32_t value) {
      if (Get(attribute) != value) Set(attribute, value);
    });
  }

  void Send(SandboxPeer& client) const {
    if (m_changed.empty()) return;
    SynAttrsToSingleClient sync;
    sync.set_cid(m_role.info.playerId());
    for (const auto& [number, value] : m_changed) {
      Attr& attr = sync.creatureAttrs().Emplace();
      attr.set_AttrNum(number);
      attr.set_Attrvalue(value);
    }
    client.Send(sync);
  }

 private:
  SandboxRole& m_role;
  std::map<uint32_t, uint32_t> m_changed;
};

// The index 0 to 5 of a spent-points attribute, or -1.
int SpentIndex(uint32_t number) {
  const auto index = static_cast<int64_t>(number) - static_cast<int64_t>(P_ATTR_POINT_POWER);
  return index >= 0 && index < kBaseCount ? static_cast<int>(index) : -1;
}

}  // namespace

// The points open at the level of their row, checked as the role enters.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.playerId() != request.charId()) return;
  const auto id = static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT);
  const auto row = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(static_cast<int>(id));
  if (row && role->Attribute(P_LEVEL) < static_cast<uint32_t>(row->unlockLevel)) return;
  List<FunctionUnlockData>& unlocked = role->info.mutable_unlockInfo().unlockInfo();
  if (unlocked.Exists([&](const FunctionUnlockData& data) { return data.functionId() == id && data.isUnlock(); })) {
    return;
  }
  FunctionUnlockNotify notice;
  notice.mutable_data().set_functionId(id);
  notice.mutable_data().set_isUnlock(true);
  unlocked.Add(notice.data());
  client.Send(notice);
}

ANSWER_TO(CLIENT_TO_LOGIC_PLAYER_ATRR_POINT, AttrPoint) {
  Changes changes(server);
  AttrAddPointResult reply;
  // The sum is judged from the entries themselves, and every entry must name a base attribute.
  uint64_t sum = 0;
  bool known = true;
  for (const Attr& entry : request.PlayerAttrs()) {
    sum += entry.Attrvalue();
    known &= SpentIndex(entry.AttrNum()) >= 0;
  }
  if (!known || sum == 0 || sum != request.APoint() || sum > changes.Get(P_ATTR_POINT)) {
    reply.set_result(ERetCode::RET_FAIL);
    client.Send(reply);
    return;
  }
  for (const Attr& entry : request.PlayerAttrs()) {
    const int index = SpentIndex(entry.AttrNum());
    changes.Add(Spent(index), entry.Attrvalue());
    changes.Add(Base(index), entry.Attrvalue());
  }
  changes.Add(P_ATTR_POINT, -static_cast<int64_t>(sum));
  changes.SetFigures(server);
  changes.Send(client);
  reply.set_result(ERetCode::RET_SUCCESS);
  client.Send(reply);
}

ANSWER_TO(CLIENT_TO_LOGIC_PLAYER_ATRR_CLEAR_POINT, AttrPoint) {
  Changes changes(server);
  AttrClearResult reply;
  SandboxBag& bag = SandboxBag::Of(server);
  uint64_t spent = 0;
  for (int index = 0; index < kBaseCount; ++index) spent += changes.Get(Spent(index));
  if (bag.Held(kResetScroll) < 1 || spent == 0) {
    reply.set_result(bag.Held(kResetScroll) < 1 ? ERetCode::RET_PACKAGE_ITEM_NOT_EXITS : ERetCode::RET_FAIL);
    client.Send(reply);
    return;
  }
  bag.Take(server, kResetScroll, 1);
  for (int index = 0; index < kBaseCount; ++index) {
    const uint32_t points = changes.Get(Spent(index));
    changes.Add(Base(index), -static_cast<int64_t>(points));
    changes.Set(Spent(index), 0);
  }
  changes.Add(P_ATTR_POINT, static_cast<int64_t>(spent));
  changes.SetFigures(server);
  changes.Send(client);
  reply.set_result(ERetCode::RET_SUCCESS);
  client.Send(reply);
}

ANSWER(AutoAttrPoint) {
  Changes changes(server);
  for (const Attr& entry : request.AutoAttrs()) {
    const auto index = static_cast<int64_t>(entry.AttrNum()) - static_cast<int64_t>(P_AUTO_ATTR_POWER);
    if (index < 0 || index >= kBaseCount) continue;
    changes.Set(static_cast<PlayerAttr>(entry.AttrNum()), entry.Attrvalue());
  }
  // The plan has no reply of its own.
  changes.Send(client);
}

}  // namespace kelm
