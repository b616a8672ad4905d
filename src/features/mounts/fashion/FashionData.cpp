/*
 * Keeps the player's fashion records, the dressed pieces and the chosen looks in step with the
 * server. Requests only send; local state changes when a reply or notice arrives, and views then
 * hear of it through the refresh event or the two delegates. The record list and FashionDict share
 * the same record objects, so a new left time or dress flag shows in both, but adding or removing
 * a record needs BuildFashionDict. The remaining methods combine the owned fashions with
 * configuration tables to give lists, collect bonuses, mall offers and god equipment.
 */
#include "features/mounts/fashion/FashionData.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "config/tables/Mall.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/mounts/surface/GodEquipPanel.h"
#include "features/mounts/surface/UISurface.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ProtoBuf::FashionProtoInfo;
using ProtoBuf::FunctionUnlock_ID_TYPE;

constexpr int kForEver = -10000;         // the left time of a fashion owned for good
constexpr int kMsgTimeLeft = 100536;     // "{0} days {1} hours {2} minutes"
constexpr int kFashionPage = 7;          // the mall's group of fashion offers
constexpr float kCountDownSeconds = 60;  // how often the left times are counted down
constexpr int kGained = 1, kTimeChanged = 2, kLost = 3;

// Gives 0 for a fashion without a table row; the dress and undress handlers take that as a reason
// to change nothing.
int PositionOf(uint32_t fashionId) {
  const auto row = ConfigMgr::GetEquipFashionCfg(static_cast<int>(fashionId));
  return row ? row->position : 0;
}

// Opens the surface window on a page, unless the function behind it is locked.
void OpenOn(int page, std::optional<FunctionUnlock_ID_TYPE> function) {
  if (function && !Utility::IsOpenSystem(*function, true)) return;
  UISurface::DefaultIndex = page;
  UIMgr::Inst().Open(WinID::Surface);
}

}  // namespace

FashionData& FashionData::Instance() {
  // The instance is allocated once and not deleted, so it stays usable during shutdown, whatever
  // the order in which static objects are destroyed.
  static auto* const instance = new FashionData;
  return *instance;
}

List<Ptr<FashionProtoInfo>>& FashionData::Records() { return m_records; }

bool FashionData::Owns(int fashionId) const { return FashionDict.Contains(static_cast<uint32_t>(fashionId)); }

void FashionData::Init() {
  m_records.Clear();
  // The records are copies, so counting down their time leaves the player property untouched.
  // Without a property the list is simply empty.
  if (const auto property = GameData::playerProperty()) {
    for (const FashionProtoInfo& fashion : property->FashionDataInfo) m_records.Add(New<FashionProtoInfo>(fashion));
  }
  BuildFashionDict();
  StartTimer();
}

void FashionData::UnInit() { GameTimer::Inst().FreeTimer(TUnit); }

void FashionData::BuildFashionDict() {
  // The dressed ids are derived from the records' flags, so they start from none. A dressed
  // fashion that has left the list thereby stops counting as dressed.
  CurDressC = 0;
  CurDressW = 0;
  FashionDict.Clear();
  const auto& records = Records();
  // From the back, so that of two records of one fashion the one nearer the front wins.
  for (int i = records.Count() - 1; i >= 0; --i) {
    const auto& record = records[i];
    FashionDict.Set(record->fashion_id(), record);
    if (!record->is_dress()) continue;
    const int position = PositionOf(record->fashion_id());
    if (position == WeaponPosition) CurDressW = record->fashion_id();
    if (position == ClothesPosition) CurDressC = record->fashion_id();
  }
}

void FashionData::StartTimer() {
  InitTimeSec = GameData::Inst().CurTime();
  // Frees the earlier timer first, so that a repeated Init does not leave two running.
  GameTimer::Inst().FreeTimer(TUnit);
  TUnit = GameTimer::Inst().CreateTimer({this, &FashionData::CountDownTime}, 0, kCountDownSeconds);
}

void FashionData::CountDownTime() {
  const uint32_t now = GameData::Inst().CurTime();
  // The time comes from the clock and not from the timer's interval, so a tick that arrives after
  // 75 seconds takes off 75. The signed cast keeps a clock that was set back by 5 seconds at -5
  // instead of a huge unsigned number.
  const auto elapsed = static_cast<int32_t>(now - InitTimeSec);
  InitTimeSec = now;
  for (const auto& record : Records()) {
    // The mark for good is negative, so without this check the clamp below would turn it into 0,
    // an expired fashion.
    if (record->left_time() == kForEver) continue;
    // The time stops at 0 and the record stays in the list; it is removed only when the server
    // reports the loss.
    record->set_left_time(std::max(0, record->left_time() - elapsed));
  }
}

void FashionData::OnFashionDressReq(uint32_t id) {
  ProtoBuf::FashionDressReq request;
  request.set_fashion_id(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void FashionData::OnFashionUnDressReq(uint32_t id) {
  ProtoBuf::FashionUnDressReq request;
  request.set_fashion_id(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void FashionData::SurfaceSelectReq(int pos, int t) {
  ProtoBuf::FacadeSelectReq request;
  request.set_equip_pos(pos);
  request.set_equip_type(t);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void FashionData::ComposeGodEquipReq(int equipId, int chipId) {
  ProtoBuf::CompoundGodEquReq request;
  request.set_targetId(static_cast<uint32_t>(equipId));
  request.set_chipId(static_cast<uint32_t>(chipId));
  request.set_num(1);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void FashionData::OnFashionDressRsp(const ProtoBuf::FashionDressRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  const uint32_t id = reply.fashion_id();
  const int position = PositionOf(id);
  // An unknown fashion ends the handling here, with no refresh sent.
  if (position == 0) return;
  if (position == ClothesPosition) {
    CurDressC = id;
  } else {
    CurDressW = id;
  }
  for (const auto& record : Records()) {
    // One fashion is dressed per position: this sets the flag of the new one and clears the others
    // there. Dressing clothes leaves the weapon's flag alone.
    if (PositionOf(record->fashion_id()) == position) record->set_is_dress(record->fashion_id() == id);
  }
  // The static fields are set before the event goes out, so that a listener reading them during
  // the refresh finds the new values.
  UIFashion::FireEffect = true;
  UIFashion::FireEffectId = id;
  UIFashion::Preview = false;
  NotifyRefresh();
}

void FashionData::OnFashionUnDressRsp(const ProtoBuf::FashionUnDressRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  ResetFashionDress(reply.fashion_id());
  UIFashion::Preview = false;
  NotifyRefresh();
}

// Clears the whole position that the fashion belongs to, not only the record with this id.
void FashionData::ResetFashionDress(uint32_t id) {
  const int position = PositionOf(id);
  if (position == 0) return;
  if (position == ClothesPosition) {
    CurDressC = 0;
  } else {
    CurDressW = 0;
  }
  for (const auto& record : Records()) {
    if (PositionOf(record->fashion_id()) == position) record->set_is_dress(false);
  }
}

void FashionData::NotifyRefresh() {
  auto event = New<FashionUIEvent>();
  event->EventType = FashionUIEventType::ReFresh;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIFashionEvent, event);
}

void FashionData::OnFashionChangeNotify(const ProtoBuf::FashionChangeNotify& notice) {
  const int operate = notice.operate();
  // An unknown operation or a notice without a fashion is ignored, so the branches below can rely
  // on both.
  if ((operate != kGained && operate != kTimeChanged && operate != kLost) || !notice.has_fashion()) return;
  const FashionProtoInfo& fashion = notice.fashion();
  auto& records = Records();
  const auto last = [&] {
    for (int i = records.Count() - 1; i >= 0; --i) {
      if (records[i]->fashion_id() == fashion.fashion_id()) return i;
    }
    return -1;
  };
  if (operate == kGained) {
    records.Add(New<FashionProtoInfo>(fashion));
    // The index is rebuilt before the refresh, so that listeners looking up the new fashion find
    // it.
    BuildFashionDict();
    NotifyRefresh();
    ShareMgr::Inst().ShareFashion(static_cast<int>(fashion.fashion_id()));
  } else if (operate == kTimeChanged) {
    // No rebuild is needed, because the index points to this same record and the dress flags do
    // not change.
    if (const int at = last(); at >= 0) records[at]->set_left_time(fashion.left_time());
    NotifyRefresh();
  } else {
    if (const int at = last(); at >= 0) records.RemoveAt(at);
    // Besides dropping the index entry, the rebuild sets the dressed id to 0 if the lost fashion
    // was the dressed one.
    BuildFashionDict();
    NotifyRefresh();
  }
}

void FashionData::SurfaceSelectRsp(const ProtoBuf::FacadeSelectRsp& reply) {
  if (!RefusedWithMessage(reply.ret())) {
    CurDipW = reply.weapon();
    CurDipC = reply.clothes();
  }
  // Runs after a refusal too, when the looks are unchanged, so the panel can return to the values
  // still in force.
  if (SufRefresh) SufRefresh();
}

void FashionData::SurfaceNotify(const ProtoBuf::FacadeNotify& notice) {
  CurDipW = notice.weapon();
  CurDipC = notice.clothes();
  if (SufRefresh) SufRefresh();
}

void FashionData::ComposeGodEquipRsp(const ProtoBuf::CompoundGodEquRsp& reply) {
  if (!RefusedOrDone(reply.retCode()) && RefreshGodEquipPanel) RefreshGodEquipPanel();
}

Ptr<FashionProtoInfo> FashionData::GetFashionInfo(uint32_t fashionId) const {
  return FashionDict.GetOr(fashionId, nullptr);
}

List<Row<EquipFashionConfig>> FashionData::FashionListData(int position) const {
  const auto property = GameData::playerProperty();
  // Weapons are matched by the player's profession, other positions by profession 0. Without a
  // player, weapons also match only rows of profession 0.
  const int profession = position == WeaponPosition && property ? static_cast<int>(property->prof()) : 0;
  List<Row<EquipFashionConfig>> list;
  for (const auto& row : ConfigMgr::Inst().EquipFashion.configs()) {
    if (row->position == position && row->profession == profession) list.Add(row);
  }
  list.Sort([this](const Row<EquipFashionConfig>& a, const Row<EquipFashionConfig>& b) {
    // Ownership outranks the id: an owned fashion 7 comes before an unowned 3.
    const bool ownsA = Owns(a->id), ownsB = Owns(b->id);
    if (ownsA != ownsB) return ownsA;
    return static_cast<uint32_t>(a->id) < static_cast<uint32_t>(b->id);
  });
  return list;
}

int FashionData::GetActiveFashionNumber(int equipType) const {
  int owned = 0;
  // Counts within the wearable list, so an owned weapon of another profession does not add to the
  // collection.
  for (const auto& row : FashionListData(equipType)) {
    if (Owns(row->id)) ++owned;
  }
  return owned;
}

std::string FashionData::GetFashionCollectProgress(int equipType) const {
  return ToText(GetActiveFashionNumber(equipType)) + "/" + ToText(FashionListData(equipType).Count());
}

const Dict<int, List<Row<EquipCollectConfig>>>& FashionData::fashionCollect() {
  // The grouping is made on first use and then kept. The const reference returned points to the
  // member, so it follows later changes made through the setter.
  if (m_fashionCollect.IsEmpty()) {
    for (const auto& row : ConfigMgr::Inst().EquipCollect.configs()) m_fashionCollect.GetOrAdd(row->equipType).Add(row);
  }
  return m_fashionCollect;
}

std::string FashionData::GetFashionCollectAttr(int equipType) {
  const int owned = GetActiveFashionNumber(equipType);
  _collectAttrDictionary.Clear();
  for (const auto& row : fashionCollect().GetOr(equipType, {})) {
    // Each threshold reached adds its bonuses. With rows at 2 and 5 owned, giving 10 and 15 of one
    // attribute, 5 fashions yield +25 and 4 yield +10.
    if (row->collectNum > owned) continue;
    for (const auto& entry : row->collect) _collectAttrDictionary.GetOrAdd(entry.Att) += entry.Count;
  }
  std::string text;
  for (const auto& [attribute, sum] : _collectAttrDictionary) {
    const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute);
    if (!text.empty()) text += "\n";
    text += (row ? row->name : std::string()) + "[48e127]+" + ToText(sum) + "[-]";
  }
  return text;
}

void FashionData::InitCollectInfo() {
  // -1 means that no count has been recorded. Later calls leave a recorded count alone, so the
  // baseline is not moved past a threshold before GetNewCollectAttribute compares it.
  if (lastActiveClothesNumber == -1) lastActiveClothesNumber = GetActiveFashionNumber(ClothesPosition);
  if (lastActiveWeaponNumber == -1) lastActiveWeaponNumber = GetActiveFashionNumber(WeaponPosition);
}

void FashionData::GetNewCollectAttribute() {
  const auto compare = [this](int equipType, int& recorded, bool& flag) {
    const int owned = GetActiveFashionNumber(equipType);
    for (const auto& row : fashionCollect().GetOr(equipType, {})) {
      // Only a threshold above the old count and within the new one raises the flag: going from 2
      // to 3 owned flags a row at 3, and a second call with 3 does not. The flag is only raised
      // here, so whoever shows it has to clear it.
      if (row->collectNum <= owned && row->collectNum > recorded) flag = true;
    }
    // The record follows losses too, so reaching the same threshold again after a loss raises the
    // flag again.
    recorded = owned;
  };
  compare(ClothesPosition, lastActiveClothesNumber, getNewClothesCollectAttr);
  compare(WeaponPosition, lastActiveWeaponNumber, getNewWeaponCollectAttr);
}

std::string FashionData::TimeDHM(int leftSec) {
  // Negative input counts as 0, so the mark of a fashion owned for good would read as no time left
  // and needs its own text. For 93784 seconds the result is 1 day, 2 hours and 3 minutes; the last
  // 4 seconds are dropped.
  const int left = std::max(leftSec, 0);
  const int days = left / 86400;
  const int hours = left % 86400 / 3600;
  const int minutes = left % 3600 / 60;
  const auto row = ConfigMgr::GetMsgMsgCfg(kMsgTimeLeft);
  return Format(row ? row->content : std::string("{0} {1} {2}"), days, hours, minutes);
}

int FashionData::FindMallId7(int itemId) {
  const auto page = ConfigMgr::Inst().MallMalltype.configs().FirstWhere(
      [](const MallMalltypeConfig& row) { return row.groupType == kFashionPage; });
  if (!page || page->groupParam.empty()) return 0;
  for (const std::string& part : Split(page->groupParam, ';')) {
    const auto mallId = ParseInt(Trim(part));
    // An entry that is not a number is passed over and the search goes on; the first offer in the
    // list's order wins.
    if (!mallId) continue;
    const auto offer = ConfigMgr::GetMallMallCfg(*mallId);
    if (offer && offer->itemID == itemId) return *mallId;
  }
  return 0;
}

List<Ptr<FashionData::GodEquipComposeData>> FashionData::GetGodEquipComposeList() const {
  List<Ptr<GodEquipComposeData>> list;
  const auto property = GameData::playerProperty();
  const auto row = property ? ConfigMgr::GetEquipGodweaponCfg(static_cast<int>(property->prof())) : nullptr;
  // Covers both a missing player and a profession without a row.
  if (!row) return list;
  auto weapon = New<GodEquipComposeData>();
  weapon->equipItemId = row->weaponId;
  weapon->equipItemType = ProtoBuf::EEquipPos::EEquipPos_weapon;
  weapon->needItemId = row->composeId1;
  weapon->needItemNum = row->composeNum1;
  auto clothes = New<GodEquipComposeData>();
  clothes->equipItemId = row->clothId;
  clothes->equipItemType = ProtoBuf::EEquipPos::EEquipPos_clothes;
  clothes->needItemId = row->composeId2;
  clothes->needItemNum = row->composeNum2;
  // The weapon comes before the clothes, the same order as the indices that JumpGodEquipCompose
  // sets.
  list.Add(weapon);
  list.Add(clothes);
  return list;
}

Ptr<EquipItem> FashionData::WornGodPiece(int position) {
  const auto property = GameData::playerProperty();
  // Nothing is returned both when no player or library exists and when no piece fits the position.
  if (!property || !property->GEquipLib) return nullptr;
  for (const Ptr<BagItem>& entry : *property->GEquipLib) {
    const auto piece = As<EquipItem>(entry);
    // A piece that the equipment table does not know is worn nowhere.
    const auto row = piece ? ConfigMgr::GetEquipEquipCfg(piece->id()) : nullptr;
    if (row && row->position == position) return piece;
  }
  return nullptr;
}

void FashionData::OpenSurface() { OpenOn(0, std::nullopt); }

void FashionData::JumpFashion() { OpenOn(1, FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_FASHION_CLOTHES); }

void FashionData::JumpRide() { OpenOn(2, FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL); }

void FashionData::JumpGodEquipCompose(bool weapon) {
  // The unlock is checked before the panel's index is touched, so a locked function leaves it as
  // it was. OpenOn then gets no function and does not check a second time.
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_GOD_EQUIP, true)) return;
  GodEquipPanel::DefaultIndex = weapon ? 0 : 1;
  OpenOn(3, std::nullopt);
}

}  // namespace kelm
