// The player's guild totems: the light-up progression that lasts (a level and the points lit at it, with the
// attribute lines they give), the day's totems won by praying and changed by swapping with guild members, and one
// page of the other members with theirs. The totem window listens to its signals.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/emblems/UIGodshipMgr.h"
#include "protocol/Forward.h"
#include "protocol/Guild.h"

namespace kelm {

class NetPackHandle;

class GuildTotemMgr : public ISingleton<GuildTotemMgr>, public IModule {
 public:
  using AttIncrease = GodshipItem::AttIncrease;

  bool Reset() override;

  void RegistNetwork(NetPackHandle& handle);

  // Requests; the server judges costs, limits and rights.
  void RequestPlayerTotem();
  void RequestPray(int type);  // 1 a normal prayer, 2 an advanced one
  void RequestExchangeList(int page);
  void RequestExchange(uint64_t cid, int ctid, int sid);  // the member, the member's totem, the player's own
  void RequestLightup();
  void RequestUpgrade();
  // The member page before (-1) or after (1) the loaded one, when there is one.
  void TryLoadMore(int dir);

  // The main player's level and points, at login and after a reconnect.
  void SetTotemInfo(const PlayerClientInfo& info);
  // The server's daily refresh: the day's totems and swaps end.
  void ResetData();

  void OnTotemLight(const ServerToClientTuTenLightRsp& reply);
  void OnTotemUpgrade(const ServerToClientTuTenLevelUpRsp& reply);
  void OnTotemInfo(const UnionCharTotemInfoRsp& reply);
  void OnTotemPray(const UnionPrayRsp& reply);
  void OnTotemMemberList(const UnionMemTotemLstRsp& reply);
  void OnTotemExchange(const UnionSwapTotemRsp& reply);
  void OnTotemNotify(const UnionMemTotemNotify& reply);

  // Levels per profession and points per level.
  int MaxLevel() const;
  int MaxIndex() const;
  bool IsFullLight() const { return PowerIndex == static_cast<uint32_t>(MaxIndex()); }
  // The activation row of the next point to light, and the upgrade row of the next level.
  int64_t NextTotemId() const;
  int64_t NextUpgradId() const;
  // Whether the next point or level is a step of the player's own profession; past its last level there is none.
  bool HasNextStep() const;

  bool IsTraded(uint64_t cid) const { return tradedMembers.Contains(cid); }
  // Whether the player and that member of the loaded page each have a totem that the other may take.
  bool Enable2Trade(uint64_t cid) const;
  // A totem may be offered unless it is its owner's only copy or the other side holds one already.
  static bool IsTotemTradable(const ProtoBuf::UnionTotemProto& totem, const List<ProtoBuf::UnionTotemProto>& other);

  const List<ProtoBuf::UnionMemTotemProto>& MemberTotem() const { return memberTotem; }
  const List<AttIncrease>& AttList() const { return attList; }
  const List<ProtoBuf::UnionTotemProto>& MyTotem() const { return myTotem; }

  Signal<bool> OnPowerChange;  // true for a level upgrade, false for a point lit
  Signal<> OnMemberTotemChanged;
  Signal<> OnPrayResult;
  Signal<> OnTradeDone;
  Signal<> OnDayReset;

  uint32_t PowerLevel = 0;
  uint32_t PowerIndex = 0;
  int MaxPage = 0;
  int CurrentPage = 0;

 private:
  int64_t ProfessionBlock() const;
  void SetAtt(int id, int val, int newVal);
  static void SetAttStr(AttIncrease& line);
  void AddLastAtt();
  void ShowNextAtt();
  void AddActivedProperty();
  void AddLevelProperty();

  List<ProtoBuf::UnionMemTotemProto> memberTotem;
  List<AttIncrease> attList;
  List<ProtoBuf::UnionTotemProto> myTotem;
  List<uint64_t> tradedMembers;
};

}  // namespace kelm
