// The player's emblems: the slots of the three grades with what is inlaid in them, the suit that each slot group
// has formed, and the views of the bag's emblems that the emblem window lists. It sends the emblem requests, stores
// what the replies say and tells each step with the event Emblem and its one EmblemRetnObj.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "features/emblems/EmblemLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct EmblemEmblemConfig;
struct EmblemZuheConfig;

// The order of the suits in the compose list: those that the open slots of the grade cannot hold first, then those
// recommended for the player's profession, then the more valuable.
class EmblemSuitPrimaryCmp {
 public:
  int Compare(int suitTypeX, int suitTypeY) const;
  int operator()(int x, int y) const { return Compare(x, y); }
};

class EmblemMgr : public ISingleton<EmblemMgr> {
 public:
  using EModuleType = EmblemLibrary::EModuleType;

  enum class EmblemRetnType {
    Info,
    Slot,
    Suit,
    Open,
    Inlay,
    TakeOff,
    Strenth,
    InlayGroup,
    Melting,
    Reset,
    MeltingDataRefresh,
    MeltingEffect,
    Count
  };

  // Listeners read it during the dispatch only: the next step overwrites it.
  class EmblemRetnObj : public Object {
   public:
    EmblemRetnType type = EmblemRetnType::Info;
  };

  // What the strengthen advice takes for an area that cannot be rated.
  static constexpr float kUnrated = 2147483647.0f;
  // The slot groups of the three grades, by their sizes.
  static constexpr int kPrimarySlots = 4;
  static constexpr int kMiddleSlots = 8;
  static constexpr int kHighSlots = 12;

  EmblemMgr();

  // Asks for the slots, when the emblem function is open; the window opens with the reply.
  void OpenEmblemInfo(EModuleType moduleType);

  void RequsetEmblemInfo();
  void RequestEmblemSlot(int slot);
  void RequestEmblemInlay(int slot, uint32_t index);
  void RequestEmblemInlayGroup(int groupID, int suitType);
  void RequestEmblemTakeOff(int slot);
  void RequestEmblemStrenth(int slot);
  void RequestEmblemMelting(const List<Ptr<EmblemItemData>>& emblemIDList);
  void RequestEmblemReset(const List<Ptr<EmblemItemData>>& emblemIDList);

  void ResponseEmblemInfo(const ProtoBuf::EmblemInfoRsp& reply);
  void NotifyEmblemSlot(const ProtoBuf::EmblemSlotUpdate& reply);
  void NotifyEmblemSuit(const ProtoBuf::EmblemGroupSuitUpdate& reply);
  void ResponseEmblemSlot(const ProtoBuf::EmblemOpenSlotRsp& reply);
  void ResponseEmblemInlay(const ProtoBuf::EmblemInayRsp& reply);
  void ResponseEmblemInlayGroup(const ProtoBuf::EmblemInlayGroupRsp& reply);
  void ResponseEmblemTakeOff(const ProtoBuf::EmblemTakeOffRsp& reply);
  void ResponseEmblemStrenth(const ProtoBuf::EmblemStrenthRsp& reply);
  void ResponseEmblemMelting(const ProtoBuf::EmblemMeltingRsp& reply);
  void ResponseEmblemReset(const ProtoBuf::EmblemResetRsp& reply);

  // Raises the event with that step; the fusion flight raises its own steps through it.
  void Announce(EmblemRetnType type);

  // Slot group id → its slots in position order.
  Dict<int, List<Ptr<EmblemSlot>>>& EmblemLib();
  // The slot group of each grade, by the grade's number.
  const List<int>& EmblemComposeList();
  // Slot group id → its active suit (a row of the suit levels), 0 for none.
  Dict<int, int>& EmblemCompose();
  // Emblem sub id → its levels.
  const Dict<int, Ptr<EmblemTypeID>>& ConfigItemDict();
  const EmblemSuitPrimaryCmp& SuitCmp() const { return suitCmp; }
  Dict<std::string, int>& ComposeAttrbutesDict() { return composeAttrbutesDict; }

  // The suit level that the group's inlaid emblems form, or 0.
  int GetComposeIdByConfig(int groupID);
  // Attribute name → the sum over the emblems. The map is shared: the next call clears it.
  Dict<std::string, int>& GetemblemAttrByEmblems(const List<int>& emblemAttebutes);
  // The attributes of every inlaid emblem, summed by attribute.
  List<ProtoBuf::Attr> GetCurAllInlayAttrData();
  std::string GetSlotAttrById(int slotid) const;
  std::string GetEmblemTypeStrById(EmblemType type) const;
  static std::string GetTypeIconByType(EmblemType type);
  List<Ptr<EmblemSlot>>* GetSlotItemListByGrade(EmblemSlotType soltType);
  static int ChangeSlotValue(EmblemSlotType type);

  // The bag's emblems, one entry per stack, by type in the order the types first occur. Rebuilt on each call.
  Dict<EmblemType, Ptr<EmblemLibrary>>& GetAllBagItemList();
  Ptr<EmblemLibrary> GetBagItemListByType(EmblemType emblemType);
  // One entry per single emblem of the bag.
  Ptr<EmblemLibrary> GetAllEmblemItemList();
  // The same, for the emblems above the first level.
  Ptr<EmblemLibrary> GetAllEmblemToReborn();
  int GetEmblemItemNumByID(const EmblemEmblemConfig& config);
  List<Ptr<EmblemSuit>> GetRecommendList();

  // Whether the player may look at that grade; a locked one says why.
  static bool GradeIsOpen(int grade);
  // Counts the open slots of each type in each grade.
  void InitUnlockDict();
  // True when the open slots of the grade `curSlotType` cannot hold the suit.
  bool VerifySuitInfo(const EmblemZuheConfig& config);
  // The slot group in which this very item is inlaid with an active suit.
  bool showCompose(const Ptr<BagItem>& bagitem, int& composeKey);
  // The emblem area's rating for the strengthen advice.
  float EmblemCount();

  template <class T>
  static List<T> ListCopy(const List<T>& data) {
    return data;
  }

  // The open slots of one grade, by type; filled by InitUnlockDict.
  const Dict<EmblemType, int>& UnlockCounts(EmblemSlotType grade) const;

  EmblemSlotType curSlotType = EmblemSlotType::Primary;
  EModuleType moduleType = EModuleType::EInlay;

 private:
  void StoreSlot(const ProtoBuf::EmblemSlot& record);
  void Result(uint32_t retCode, EmblemRetnType type);
  Ptr<EmblemLibrary> Unfold(bool aboveFirstLevel);

  EmblemSuitPrimaryCmp suitCmp;
  std::optional<Dict<int, List<Ptr<EmblemSlot>>>> emblemLib;
  std::optional<Dict<int, int>> emblemCompose;
  std::optional<Dict<int, Ptr<EmblemTypeID>>> configItemDict;
  std::optional<List<int>> emblemComposeList;
  Dict<EmblemType, Ptr<EmblemLibrary>> bagItemDict;
  Dict<EmblemType, int> primaryUnlockDict;
  Dict<EmblemType, int> middleUnlockDict;
  Dict<EmblemType, int> highUnlockDict;
  Dict<std::string, int> composeAttrbutesDict;
  const Ptr<EmblemRetnObj> mRetnObj;
};

}  // namespace kelm
