// The player's mounts: every mount that the mount table shows, which of them are unlocked, for good or for a time,
// their levels and experience, which was ridden last, and whether a collect bonus was newly reached. It sends the
// mount requests and decides which mount to ride when the player does not choose one.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/DataDict.h"
#include "features/mounts/RideItemData.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct MountCollectConfig;
struct MountUpgradeConfig;

class RideMgr : public ISingleton<RideMgr>, public IModule {
 public:
  // Unlocked mounts first, then by mount id.
  struct RideList_compare {
    int operator()(const Ptr<RideItemData>& a, const Ptr<RideItemData>& b) const;
  };
  enum class RideRetnType { InfoUpdate = 0 };
  // The one argument of UI_Ride; listeners read it during the call only.
  struct RideRetnObj : Object {
    RideRetnType type = RideRetnType::InfoUpdate;
    Any obj;
  };

  bool Reset() override;
  // At a new login: the mounts are forgotten, and built locked again at the next read.
  void ClearData();

  // The mounts, built locked from the mount table on first use.
  DataDict<RideItemData>& rides();
  // The manager's own list, not a copy: whoever sorts it sorts the manager's order until it sorts again.
  List<Ptr<RideItemData>>& GetRideList();
  Ptr<RideItemData> GetRieInfo(int id);
  int GetActiveNumber();
  // "unlocked/listed".
  std::string GetCollectInfo();
  // The bag's cards of that mount, card by card in the order of the mount's row.
  List<Ptr<BagItem>> GetRideUnlockCardsInBag(int rideId);
  bool isOpenning(bool isShowMsg) const;
  // The mount that the ride button mounts: the last one ridden, else the first unlocked; 0 for none.
  int getAutoRideId();
  // The mount that the player rides now, from the looks the server sent; 0 on foot.
  int idUse() const;

  // The upgrade table, read per mount. Each answer equals a fresh read of the table.
  Dict<int, List<Row<MountUpgradeConfig>>> GetAllRideInfo();
  Dict<int, Row<MountUpgradeConfig>> GetItemRideInfoById(int rideid);
  Row<MountUpgradeConfig> GetItemConfig(int rideid, int level);
  int RideMaxLevelById(int rideid);
  List<std::string> GetItemRideAttrInfo(int rideid, int level);
  // "Riding speed +1.5%", "Attack +5": a bonus, whose value is in hundredths where its attribute is a percentage.
  static std::string BonusText(int attributeId, int value);
  // What is left of a timed unlock, in days, hours and minutes.
  static std::string GetLeftTimeHM(uint32_t unlockTime, int lifeTime);
  // The offer of that item among those listed by the first mall page of group 8; 0 for none.
  static int FindMallIdByType8(int itemId);
  // Raises the collect flag when the unlocked count passes a threshold that the baseline had not reached.
  bool GetNewCollectAttribute(int lastNumber, int newNumber);

  // -1 rides the last or the automatic choice. True when it asked, or would have asked but for the moment.
  bool rideUp(int rideid, bool showmsg);
  // 0 dismounts whatever is ridden; another id only that mount.
  bool rideDown(int checkid);
  void rideChange(int rideId, bool showmsg);

  void RequestRideList();
  // Uses the card at that bag place, then asks for the unlock.
  void RequestUnlockRide(uint32_t gid, int itemId);
  void _RequestRiding(int rideId);
  void _RequestUnRiding();
  void RequestFeedRide(int mountid, int itemid, int usesum);
  void RequestUpRide(int mountid, int itemid, int usesum);

  void execProtobuf(const ProtoBuf::CharacterHorseInfo& list);
  void ActiveRide(const ProtoBuf::HorseItemInfo& info);
  void RidingRide(const ProtoBuf::PlayerMountHorseRep& reply);
  void UnRidingRide(const ProtoBuf::PlayerDisMountHorseRep& reply);
  void ResponseRideInfoUpdate(const List<ProtoBuf::HorseItemInfo>& list);
  // A timed unlock has run out: the mount is locked again, the player is told, and a mount that the mall sells is
  // offered there again.
  void _ridefailed(int id);

  static inline int pendingUnlockItem = 0;  // The mount card about to be used from its tips.

  int idLast = 0;  // the mount ridden last; 0 for none
  // The unlocked mounts counted when the collect bonuses were last looked at; -1 before any list.
  int lastActiveNumber = -1;
  bool getNewCollectAttribute = false;
  // The feed item chosen on the mount page; it stays chosen across mounts and visits. 0 for none.
  int curCelectFeeditemId = 0;
  // Copies of the collect table, each a number of unlocked mounts and the bonuses it brings.
  List<Ptr<MountCollectConfig>> collect;

 private:
  void SortRides();
  void ApplyState(const ProtoBuf::HorseItemInfo& info);
  void PlayRideChange();
  // The upgrade rows of each mount by level, the first row of a level winning; made again when the table grows.
  const Dict<int, Dict<int, Row<MountUpgradeConfig>>>& Levels();

  DataDict<RideItemData> m_rides;
  Ptr<RideRetnObj> mRetnObj = New<RideRetnObj>();
  Dict<int, Dict<int, Row<MountUpgradeConfig>>> m_levels;
  Dict<int, int> m_maxLevels;
  int m_levelRows = -1;
};

}  // namespace kelm
