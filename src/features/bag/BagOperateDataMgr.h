// The bag's decisions: the views of the bag list window, the better-equipment and area-use prompts, what to sell and
// for how much, what is worn where and what would be better, and whether to send the player to the mall. It holds no
// server state; where a decision ends in a request, it asks BagMgr.
#pragma once

#include <cstdint>
#include <map>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagShowParam.h"
#include "features/mounts/fashion/FashionData.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary;
class EquipItem;
class PlayerProperty;

class BagOperateDataMgr : public ISingleton<BagOperateDataMgr>, public IModule {
 public:
  // The function whose unlock starts the better-equipment prompts.
  static constexpr int kTipsLevelLimit = 640101003;
  // A view never has fewer cells than this.
  static constexpr int kMinViewCells = 25;
  // The locked cells that follow the open grids of a bag that can still grow.
  static constexpr int kLockedCells = 5;

  using DressPlan = std::map<ProtoBuf::EEquipPos, Ptr<EquipItem>>;

  BagOperateDataMgr();
  ~BagOperateDataMgr() override;

  bool Reset() override;
  bool UnInit() override;

  // Views of the bag list window: cells in display order, null for an empty cell.
  void HandlerLibrarys(BagShowType type);
  void ClearData();
  Ptr<BagLibrary> m_AllLibrary() const { return m_allLibrary; }
  Ptr<BagLibrary> m_EquipLibrary() const { return m_equipLibrary; }
  Ptr<BagLibrary> m_DailyLibrary() const { return m_dailyLibrary; }
  Ptr<BagLibrary> m_MaterialLibrary() const { return m_materialLibrary; }

  // Better-equipment prompts: at most one per kind and position, the strongest, oldest first.
  void AddTipsID(const Ptr<BagItem>& item);
  bool VerifyAddTipsID(const Ptr<BagItem>& item) const;
  const List<Ptr<BagItem>>& TipsID() const { return tipsID; }
  // The next prompt whose very object is still in the bag at its place; those that are gone are dropped.
  Ptr<BagItem> GetBagItemFromList();
  void RefreshByWear(const Ptr<BagItem>& item);
  void RefreshTipsByEquipItem(const Ptr<EquipItem>& item);
  void RefreshByLevel();
  void ClearList();

  // Area-use prompts.
  void AddAreaTipsID(const Ptr<BagItem>& item);
  bool VerifyAreaAddTipsID(const Ptr<BagItem>& item) const;
  void EnterAreaAddTips();
  void ClearAreaList();

  // Selling.
  List<Ptr<BagItem>> BatchSellItems();
  List<Ptr<BagItem>> GetBatchSellItems() const;
  // The price of one piece in gold. Equipment with an extra or a gem sets `rareEquip`; `rareItem` is left alone.
  int GetItemSellPrice(const Ptr<BagItem>& item, bool& rareEquip, bool& rareItem) const;

  // Worn equipment. Each gives true and the worn piece when something is worn at the position.
  // On the worn equipment that the character window works on.
  bool IsWearInCurPos(ProtoBuf::EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property) const;
  bool IsWearInCurPos(ProtoBuf::EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property,
                      FashionData::EquipmentType type) const;
  // By the equipment row's kind: 1 ordinary, 2 god equipment.
  bool IsWearInCurPos(ProtoBuf::EEquipPos pos, Ptr<EquipItem>& item, const PlayerProperty& property,
                      int equipKind) const;
  // Rings and bracers are looked for in both of their slots.
  bool IsWear(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property) const;
  bool IsWear(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property,
              FashionData::EquipmentType type) const;
  bool IsPartEquip(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property) const;
  bool IsPartEquip(ProtoBuf::EEquipPos part, Ptr<EquipItem>& item, const PlayerProperty& property,
                   FashionData::EquipmentType type) const;
  // The better of the worn piece and the best candidate of that position.
  Ptr<EquipItem> GetBettleEquip(ProtoBuf::EEquipPos position, const Ptr<EquipItem>& worn,
                                const List<Ptr<BagItem>>& candidates) const;
  // Higher total fight value first.
  static int CompareEquip(const Ptr<EquipItem>& a, const Ptr<EquipItem>& b);
  // The one-key dress: for each position, the bag piece to put on.
  void DressOperate(DressPlan& plan, const PlayerProperty& property);
  void WearEquip(ProtoBuf::EEquipPos position, ProtoBuf::EEquipPos& slot, Ptr<EquipItem>& item,
                 const PlayerProperty& property) const;
  void HandlerRepeatPos(ProtoBuf::EEquipPos position, ProtoBuf::EEquipPos firstSlot, ProtoBuf::EEquipPos secondSlot,
                        ProtoBuf::EEquipPos& slot, Ptr<EquipItem>& item, const PlayerProperty& property) const;
  void HandlerCompare(ProtoBuf::EEquipPos position, ProtoBuf::EEquipPos firstSlot, ProtoBuf::EEquipPos secondSlot,
                      Ptr<EquipItem>& firstItem, Ptr<EquipItem>& secondItem, DressPlan& plan,
                      const PlayerProperty& property);
  std::map<ProtoBuf::EEquipPos, int> GetCurEquipSuitInfo() const;

  // True when the bag holds the item; otherwise offers the mall's page of it.
  bool BagItemGOTOStore(int itemId) const;

 private:
  Ptr<BagLibrary> m_equipLibrary;
  Ptr<BagLibrary> m_allLibrary;
  Ptr<BagLibrary> m_dailyLibrary;
  Ptr<BagLibrary> m_materialLibrary;
  List<Ptr<BagItem>> m_BatchSellItems;
  List<Ptr<BagItem>> m_CompareItems;
  List<Ptr<BagItem>> tipsID;
};

}  // namespace kelm
