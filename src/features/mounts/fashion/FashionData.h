// The player's fashion: the fashions owned, for good or for a time, which of them is dressed at the weapon and at the
// clothes, which look each of the two shows (the equipment, the god equipment or the fashion), the collect bonuses of
// owning many, and the god equipment that chips compose. It is the one place that asks the server about them, and it
// opens the surface window on a chosen page.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

class EquipItem;
class TimeUnit;
struct EquipCollectConfig;
struct EquipFashionConfig;

class FashionData : public Object {
 public:
  // Which worn equipment a look shows.
  enum class EquipmentType { NEquip, GEquip, FEquip };
  enum class FashionUIEventType { ReFresh = 0, FireEffect = 1 };
  // The argument of UIFashionEvent.
  struct FashionUIEvent : Object {
    FashionUIEventType EventType = FashionUIEventType::ReFresh;
    Any Data;
  };
  // One entry of the god equipment page.
  struct GodEquipComposeData : Object {
    int equipItemId = 0;
    int needItemId = 0;
    int needItemNum = 0;
    ProtoBuf::EEquipPos equipItemType{};
  };
  // The parts whose look can be chosen, as the fashion table's position and the protocol's equip position.
  static constexpr int WeaponPosition = 1;
  static constexpr int ClothesPosition = 2;

  static FashionData& Instance();
  // After the equipment record of the world entry: the owned fashions are indexed and their count-down starts.
  void Init();
  void UnInit();

  void OnFashionDressReq(uint32_t id);
  void OnFashionUnDressReq(uint32_t id);
  // Asks the server to show that kind of look (an EquipmentType) on a part.
  void SurfaceSelectReq(int pos, int t);
  void ComposeGodEquipReq(int equipId, int chipId);

  void OnFashionDressRsp(const ProtoBuf::FashionDressRsp& reply);
  void OnFashionUnDressRsp(const ProtoBuf::FashionUnDressRsp& reply);
  void OnFashionChangeNotify(const ProtoBuf::FashionChangeNotify& notice);
  void SurfaceSelectRsp(const ProtoBuf::FacadeSelectRsp& reply);
  void SurfaceNotify(const ProtoBuf::FacadeNotify& notice);
  void ComposeGodEquipRsp(const ProtoBuf::CompoundGodEquRsp& reply);
  // Before a change of the owned fashions: records the counts that the first change after a login compares with.
  void InitCollectInfo();
  // After a change: flags a collect threshold that the owned count newly reaches.
  void GetNewCollectAttribute();

  // The player's own record of that fashion, or nothing when it is not owned.
  Ptr<ProtoBuf::FashionProtoInfo> GetFashionInfo(uint32_t fashionId) const;
  // The fashions of a position that the player can wear, owned ones first, each group by id.
  List<Row<EquipFashionConfig>> FashionListData(int position) const;
  int GetActiveFashionNumber(int equipType) const;
  std::string GetFashionCollectProgress(int equipType) const;
  std::string GetFashionCollectAttr(int equipType);
  // The collect rows by equip type, in table order.
  const Dict<int, List<Row<EquipCollectConfig>>>& fashionCollect();
  void set_fashionCollect(Dict<int, List<Row<EquipCollectConfig>>> rows) { m_fashionCollect = std::move(rows); }
  static std::string TimeDHM(int leftSec);
  // The offer that sells an item on the mall's first fashion page, or 0.
  static int FindMallId7(int itemId);
  // The god equipment that the player wears at a position, or nothing.
  static Ptr<EquipItem> WornGodPiece(int position);
  // The god weapon and the god clothes of the player's profession; empty without a row.
  List<Ptr<GodEquipComposeData>> GetGodEquipComposeList() const;

  // The surface window on its look page, its fashion page, its mount page or its god equipment page.
  void OpenSurface();
  void JumpFashion();
  void JumpRide();
  static void JumpGodEquipCompose(bool weapon);

  // The looks shown at the weapon and at the clothes (EquipmentType values), and the dressed fashions (0 for none).
  static inline uint32_t CurDipW = 0;
  static inline uint32_t CurDipC = 0;
  static inline uint32_t CurDressW = 0;
  static inline uint32_t CurDressC = 0;

  // The owned fashions by id; the records are those of the player's own list.
  Dict<uint32_t, Ptr<ProtoBuf::FashionProtoInfo>> FashionDict;
  int lastActiveWeaponNumber = -1;
  int lastActiveClothesNumber = -1;
  bool getNewWeaponCollectAttr = false;
  bool getNewClothesCollectAttr = false;
  uint32_t InitTimeSec = 0;
  // Set by the panel that shows the looks, while it is shown; called after every look reply.
  Delegate<void()> SufRefresh;
  // Set by the god equipment page while it is shown; called after a compose.
  Delegate<void()> RefreshGodEquipPanel;

 private:
  void BuildFashionDict();
  void StartTimer();
  void CountDownTime();
  void ResetFashionDress(uint32_t id);
  void NotifyRefresh();
  List<Ptr<ProtoBuf::FashionProtoInfo>>& Records();
  bool Owns(int fashionId) const;

  // The player's fashion list, as the world entry brought it and the changes since; FashionDict indexes it.
  List<Ptr<ProtoBuf::FashionProtoInfo>> m_records;
  Dict<int, List<Row<EquipCollectConfig>>> m_fashionCollect;
  Dict<int, int> _collectAttrDictionary;
  Ref<TimeUnit> TUnit;
};

}  // namespace kelm
