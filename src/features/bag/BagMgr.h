// The client's copy of the character's bag: one library per package label, the buy-back list and the cooldowns. It
// fills them from the server's replies, answers the other features' lookups and counts, makes item objects for any id,
// and sends what the player does with items. Every change is announced with BagDataChange and a BagRetnObj.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary;
class BagCDLibrary;
class BagCommonItem;
struct ItemItemConfig;
struct EquipEquipConfig;
enum class MainBtnState;

class BagMgr : public ISingleton<BagMgr>, public IModule {
 public:
  enum class BagRetnType {
    BagRet = 1,
    ExpandRet,
    SortRet,
    SellRet,
    UseRet,
    UpdateRet,
    RecycleRet,
    MAX,
    BagGift,
    Firework
  };
  // The argument of BagDataChange: what changed, and for a package reply the reply itself. Each event has its own.
  struct BagRetnObj : Object {
    BagRetnType type = BagRetnType::BagRet;
    Any obj;
  };
  // What an update says the player gained, each with the item as the bag now holds it (nothing when it holds none):
  // the `obj` of an UpdateRet, as a List<Gain>.
  struct Gain {
    int id = 0;
    int count = 0;
    Ptr<BagItem> item;
  };

  static constexpr int RecycleBagSize = 24;
  // The grids of a bag before the server has said how many it has.
  static constexpr int kDefaultGridCount = 200;
  // More grids than any bag could have: a count above this is a damaged reply.
  static constexpr int64_t kMaxGridCount = 10000;
  // Ids below this stand for the player's attributes (EItemSpecialId).
  static constexpr int NoIDMax = 7;
  // The item that expands the bag.
  static constexpr int kExpandItem = 180109001;
  // The random scroll, which the use reply tries again after a refusal of the place.
  static constexpr int kRandomScroll = 180116070;

  BagMgr();
  ~BagMgr() override;

  bool Init() override;
  bool Reset() override;

  // The label libraries, in the server's order, and the buy-back list (RecycleBagSize places, empty ones null).
  Ptr<BagLibrary> EquipLibrary() const { return m_equipLibrary; }
  Ptr<BagLibrary> BagCommonLibrary() const { return m_bagCommonLibrary; }
  Ptr<BagLibrary> DayBagLibrary() const { return m_dayBagLibrary; }
  Ptr<BagLibrary> TaskBagLibrary() const { return m_taskBagLibrary; }
  Ptr<BagLibrary> RecycleBagLibrary() const { return m_recycleBagLibrary; }
  BagCDLibrary& CDLib() const { return *cdLib; }

  // Combined views, built again on every read, so read one once per refresh; a walk that has begun goes on over what it
  // began with. They hold the label libraries' objects, except where a sort split a stack into copies.
  // Equipment, then materials, daily and task items, each sorted.
  Ptr<BagLibrary> AllBagLibrary() const;
  // The worn equipment, then the bag's equipment, materials and daily items, each sorted.
  Ptr<BagLibrary> AllBagAndActorEquipLibrary() const;
  // Equipment, materials and daily items as they stand.
  Ptr<BagLibrary> AllBagShowLibrary() const;

  // Lookups and counts.
  Ptr<BagItem> GetBagItemFromGID(uint32_t gid) const;
  Ptr<BagItem> GetBagItemFromID(int id, ItemBindType bindMode) const;
  // Nothing, with a log line, for an id of no label.
  Ptr<List<Ptr<BagItem>>> GetAllBagItemByID(int itemId, ItemBindType bindMode) const;
  // Ids 1 to 4 count the player's currencies.
  int GetBagItemCount(int id, ItemBindType bindMode = ItemBindType::All) const;
  bool IsEnoughItemInBag(int itemid, int count) const;
  bool HasBindBagItem(int id, bool bind) const;
  // Whether an item of that id takes a grid.
  bool IsBagItem(int itemid) const;
  // Whether the very object stands in the bag.
  bool IsBagItem(const Ptr<BagItem>& item) const;
  List<Ptr<BagItem>> GetBagItemsByFunctionType(int funcType) const;
  List<Ptr<BagItem>> GetBagItemsBySubType(int subType1, int subType2) const;
  List<Ptr<BagItem>> GetAutoFightActiveItems() const;
  List<Ptr<BagItem>> GetAllPetSkillBookItem() const;
  List<Ptr<BagItem>> GetAllPetUpdateStarItem() const;
  List<Ptr<BagItem>> GetAllPetUpdateQualityItem() const;
  List<Ptr<BagItem>> GetAllPetEatItem() const;
  bool VerifyEquipCanUse(const EquipEquipConfig& equipConfig) const;
  bool VerifyItemCanUse(const ItemItemConfig& itemConfig) const;

  // Labels: 0, with a log line, for an id of neither table.
  ProtoBuf::EPackageLabel GetLabelFromItemID(int itemid) const;
  // The same, with 0 for the attribute ids.
  ProtoBuf::EPackageLabel GetLabelTypeByID(int itemid) const;
  Ptr<BagLibrary> getLibByType(ProtoBuf::EPackageLabel bagLabel) const;
  // A pooled object of the label's kind, appended to its library to be filled.
  Ptr<BagItem> GetWillSetData(ProtoBuf::EPackageLabel bagLabel);

  // Capacity.
  int maxGridCount() const;
  int curGridCount() const;
  bool IsFull() const;
  int LeftGridInBag(ProtoBuf::EPackageLabel label = {}) const;
  bool IsFullInBag(int itemid, int num) const;
  bool IsFullInBag(const List<int>& itemList, const List<int>& numList) const;

  // Objects to show an item by id; give them back with MoveToCache. Nothing for an id of no table.
  Ptr<BagItem> NewBagItemFromId(int itemid, int num, ItemBindType bindMode);
  Ptr<BagItem> NewBagItemFromId2(uint64_t itemid, int num, ItemBindType bindMode);
  // Gives back what `item` holds, then puts a new object there.
  void NewBagItemFromId(Ptr<BagItem>& item, int itemid, int num, ItemBindType bindMode);
  // An object showing how many of the id the player has.
  Ptr<BagItem> NewBagItemAndNumFromId(int itemid, ItemBindType bindMode);
  void MoveToCache(const Ptr<BagItem>& item);
  // Takes the items back, and empties the list.
  void MoveToCache(List<Ptr<BagItem>>& items);

  // Contents.
  // Asks for the four labels: daily, equipment, material, task.
  void RequestBagData();
  void RequestTabData(ProtoBuf::EPackageLabel bagLabel);
  void GetBagDataRet(const ProtoBuf::PackageInfoRet& rspPack);
  void BagLabelInfoRetn(const ProtoBuf::PackageLabelInfoRet& rspPack);
  void BagUpdate(const ProtoBuf::PackageUpdateRet& rspPack);
  void UpdateOneItem(const ProtoBuf::ItemProtoInfo& updateInfo);
  // Pieces that another feature knows the server put into a place.
  void OtherSystemAddItem(uint32_t gid, int itemid, int numAdd, bool isbind);
  void OtherSystemAddItem(const ProtoBuf::ItemProtoInfo& info, bool isShowTips);
  void PackageDelNotify(const ProtoBuf::PackageDelRsp& rspPack);
  void RecieveRecyclePackageData(const ProtoBuf::BuyBackUpdate& rsp);
  void SetRecyclePackageData(const List<ProtoBuf::ItemProtoInfo>& itemList);
  bool IsOpenTaskLog() const { return isOpenlog; }
  // Logs the quest items, now and at each change.
  void SetOpenTaskLog(bool open);

  // Requests.
  void RequestSort();
  void RequestSellOne(uint32_t gid, int num);
  void RequestSellOneKey(const List<Ptr<BagItem>>& itemList);
  void RequestSell(const List<ProtoBuf::ItemSellProto>& list);
  // Checks what can be checked here, and shows why it refuses.
  void RequestUse(uint32_t gid, int num);
  // At a marked place, the use waits for the main screen's progress to complete.
  void RequestUse(uint32_t gid, int num, const ProtoBuf::ItemMarkPos& markpos);
  void MainBtnCallback(const Any& obj, MainBtnState index);
  // `equipType` counts from 1: ordinary equipment, then god equipment.
  void RequestPlayerDress(uint32_t gid, ProtoBuf::EEquipPos equipPos, int equipType);
  void RequestEquipDressOneKey(const List<ProtoBuf::OneKeyDressProto>& dress);
  void RequestEquipUndress(ProtoBuf::EEquipPos equipPos, int equipType);
  void RequestBagCool();
  void RequestMarkStarSoul(const Ptr<BagCommonItem>& bagItem, int itemidx, int posidx);
  void RequestIdentify(int pos);
  void RequestRecycleItem(int index);
  void RequestDeleteGodEquip(int index, int gid);

  // Replies.
  void BagSortRet(const ProtoBuf::PackageSortRet& rspPack);
  void BagSellRet(const ProtoBuf::PackageSellRet& rspPack);
  void BagUseRet(const ProtoBuf::PackageUseRet& rspPack);
  void BagExpandRet(const ProtoBuf::PackageUpdateExpandRet& rspPack);
  void PlayerEquipDressRet(const ProtoBuf::PlayerEquipDressRet& rspPack);
  void PlayerEquipUndressRet(const ProtoBuf::PlayerEquipUndressRet& rspPack);
  void PlayerEquipDressOneKeyRet(const ProtoBuf::PlayerEquipOneKeyDressRet& rspPack);
  void ResponseBagCool(const ProtoBuf::PackageCoolRsp& rspPack);
  void MarkStarSoulRetn(const ProtoBuf::MarkStarSoulRsp& rspPack);
  void ResponseIdentify(const ProtoBuf::EquipIdentifyRsp& rspPack);
  void StarSoulNotify(const ProtoBuf::StarSoulNotify& rspPack);
  void RecieveRecyclePackageUpdate(const ProtoBuf::ReBuyBackRsp& rsp);

  // Fires BagDataChange with an argument of its own.
  static void Announce(BagRetnType type, Any obj = {});
  // Rises with every change announced, before the listeners hear of it, so that a count kept of the bag can tell that
  // it is out of date.
  uint64_t Revision() const { return revision; }

 private:
  void InitRecyclePackage();
  void WriteTaskLog(const char* title) const;
  void RequestUse(uint32_t gid, int num, const ProtoBuf::ItemMarkPos* markpos);
  void SendUse(const ProtoBuf::PackageUseReq& request);

  Ptr<BagLibrary> m_equipLibrary;
  Ptr<BagLibrary> m_bagCommonLibrary;
  Ptr<BagLibrary> m_dayBagLibrary;
  Ptr<BagLibrary> m_taskBagLibrary;
  Ptr<BagLibrary> m_recycleBagLibrary;
  Ptr<BagLibrary> m_allBagLibrary;
  Ptr<BagLibrary> m_allBagAndActorLibrary;
  Ptr<BagLibrary> m_allBagShowLiabrary;
  Ptr<BagCDLibrary> cdLib;
  uint64_t revision = 0;
  List<Ptr<BagItem>> commonCacheList;
  List<Ptr<BagItem>> equipCacheList;
  List<Ptr<BagItem>> specialCacheList;
  // The use that waits for the player at a marked place, and that place.
  Ptr<ProtoBuf::PackageUseReq> packUseReq;
  Ptr<BagItem> m_markedItem;
  int useitemid = 0;
  int useNum = 0;
  // Nothing until the server has said how many grids the bag has.
  Ptr<ProtoBuf::PackageLabelInfoRet> mBagLabelInfo;
  bool isOpenlog = false;
};

}  // namespace kelm
