/*
 * Keeps the player's mounts in step with the server and turns the choice of a mount into requests.
 * The collection is built locked from the mount table on the first read, and replies then
 * overwrite its entries through ApplyState. A full list or a new unlock also sorts the mounts
 * again and checks the collect bonuses. Asking to mount or dismount does not change which mount
 * counts as ridden: idUse reads that from the player's property. The upgrade table is indexed by
 * mount and level on demand, and the level lookups share that index.
 */
#include "features/mounts/RideMgr.h"

#include <algorithm>
#include <cstdlib>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Mall.h"
#include "config/tables/Mount.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioDefine.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kMsgRideRanOut = 100796;  // "xxx's time is up"
constexpr int kMsgMinutes = 100105;
constexpr int kMsgHours = 100106;
constexpr int kMsgDays = 100107;
constexpr int kMallRoute = 540100033;  // the mount is sold in the mall
constexpr int kRideCardPage = 8;       // the mall's group of mount cards
constexpr const char* kRideEffect = "Effect/Player/Common/efx_670001";
constexpr float kRideEffectSeconds = 3;
constexpr auto kMountFunction = ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL;

}  // namespace

// Returns a negative, zero or positive order. An unlocked mount 7 comes before a locked mount 3,
// but after it once both are unlocked.
int RideMgr::RideList_compare::operator()(const Ptr<RideItemData>& a, const Ptr<RideItemData>& b) const {
  if (a->unlockState != b->unlockState) return a->unlockState == 1 ? -1 : 1;
  return a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
}

// The -1 marks a baseline as not yet taken, so the next mount list sets it afresh instead of
// announcing old bonuses. The mounts themselves stay until ClearData.
bool RideMgr::Reset() {
  getNewCollectAttribute = false;
  lastActiveNumber = -1;
  FashionData& fashion = FashionData::Instance();
  fashion.lastActiveWeaponNumber = -1;
  fashion.lastActiveClothesNumber = -1;
  fashion.getNewWeaponCollectAttr = false;
  fashion.getNewClothesCollectAttr = false;
  return true;
}

void RideMgr::ClearData() {
  idLast = 0;
  m_rides.Clear(true);
}

DataDict<RideItemData>& RideMgr::rides() {
  // An empty collection counts as not built yet. The other readers come through here, so none of
  // them has to load the mounts first.
  if (m_rides.count() > 0) return m_rides;
  m_rides.Clear(true);
  for (const auto& row : ConfigMgr::Inst().MountMount.configs()) {
    // A hidden mount gets no entry, so whatever the server says about it is dropped in ApplyState.
    if (row->isShow != 1) continue;
    auto ride = New<RideItemData>();
    ride->SetInfo(row->mountId, row);
    ride->shopSort = row->shopNum;
    m_rides.Add(ride);
  }
  // ClearData empties the mounts but not these copies; without the test a rebuild would add every
  // threshold a second time.
  if (collect.IsEmpty()) {
    for (const auto& row : ConfigMgr::Inst().MountCollect.configs()) collect.Add(New<MountCollectConfig>(*row));
  }
  return m_rides;
}

List<Ptr<RideItemData>>& RideMgr::GetRideList() { return rides().GetData().list(); }

Ptr<RideItemData> RideMgr::GetRieInfo(int id) { return rides().Get(id); }

int RideMgr::GetActiveNumber() {
  int unlocked = 0;
  for (const auto& ride : GetRideList()) {
    if (ride->unlockState == 1) ++unlocked;
  }
  return unlocked;
}

std::string RideMgr::GetCollectInfo() { return ToText(GetActiveNumber()) + "/" + ToText(GetRideList().Count()); }

List<Ptr<BagItem>> RideMgr::GetRideUnlockCardsInBag(int rideId) {
  List<Ptr<BagItem>> cards;
  const auto row = ConfigMgr::GetMountMountCfg(rideId);
  if (!row) return cards;
  for (const int card : row->needItem) {
    // A 0 in the row is an empty place, not a card.
    if (card == 0) continue;
    const auto held = BagMgr::Inst().GetAllBagItemByID(card, ItemBindType::All);
    if (held) cards.AddAll(*held);
  }
  return cards;
}

bool RideMgr::isOpenning(bool isShowMsg) const { return Utility::IsOpenSystem(kMountFunction, isShowMsg); }

// A last mount that is locked again is passed over. While the list is in the manager's order, the
// first unlocked entry is also the one with the lowest id: with 3 locked and 5 and 8 unlocked, the
// answer is 5. A closed mount system gives 0 as well.
int RideMgr::getAutoRideId() {
  if (!isOpenning(false)) return 0;
  if (const auto last = GetRieInfo(idLast); last && last->unlockState == 1) return idLast;
  const auto& list = GetRideList();
  const int first = list.FindIndex([](const Ptr<RideItemData>& ride) { return ride->unlockState == 1; });
  return first >= 0 ? list[first]->id : 0;
}

int RideMgr::idUse() const {
  const auto property = GameData::playerProperty();
  // Without a player property the answer is 0 too, the same as on foot.
  return property ? static_cast<int>(property->f_ride.id) : 0;
}

const Dict<int, Dict<int, Row<MountUpgradeConfig>>>& RideMgr::Levels() {
  const auto& table = ConfigMgr::Inst().MountUpgrade.configs();
  // The row count tells whether the index is current. It starts at -1, which no table can have, so
  // the first call builds the index.
  if (m_levelRows == table.Count()) return m_levels;
  m_levels.Clear();
  m_maxLevels.Clear();
  // The rows are numbered from 1 without gaps, so their ids give the order of a fresh read.
  for (int id = 1; id <= table.Count(); ++id) {
    const auto row = ConfigMgr::GetMountUpgradeCfg(id);
    if (!row) continue;
    m_levels.GetOrAdd(row->mountid).TryAdd(row->level, row);
    int& top = m_maxLevels.GetOrAdd(row->mountid);
    top = std::max(top, row->level);
  }
  m_levelRows = table.Count();
  return m_levels;
}

Dict<int, List<Row<MountUpgradeConfig>>> RideMgr::GetAllRideInfo() {
  Dict<int, List<Row<MountUpgradeConfig>>> all;
  const int rows = ConfigMgr::Inst().MountUpgrade.configs().Count();
  for (int id = 1; id <= rows; ++id) {
    if (const auto row = ConfigMgr::GetMountUpgradeCfg(id)) all.GetOrAdd(row->mountid).Add(row);
  }
  return all;
}

Dict<int, Row<MountUpgradeConfig>> RideMgr::GetItemRideInfoById(int rideid) { return Levels().GetOr(rideid, {}); }

Row<MountUpgradeConfig> RideMgr::GetItemConfig(int rideid, int level) {
  const auto* levels = Levels().Find(rideid);
  return levels ? levels->GetOr(level, nullptr) : nullptr;
}

int RideMgr::RideMaxLevelById(int rideid) {
  // Called for its side effect: m_maxLevels is filled only while the index is built.
  Levels();
  return m_maxLevels.GetOr(rideid, 0);
}

List<std::string> RideMgr::GetItemRideAttrInfo(int rideid, int level) {
  List<std::string> lines;
  const auto row = GetItemConfig(rideid, level);
  if (!row) return lines;
  for (const auto& entry : row->useattr) {
    const auto attribute = ConfigMgr::GetAttributeAttributeCfg(entry.id);
    lines.Add(BonusText(entry.id, entry.value));
  }
  return lines;
}

// For a percentage, 150 reads +1.5%, 105 reads +1.05% and 200 reads +2%. An unknown attribute
// gives an empty name and the plain value.
std::string RideMgr::BonusText(int attributeId, int value) {
  const auto attribute = ConfigMgr::GetAttributeAttributeCfg(attributeId);
  const std::string name = attribute ? attribute->name : std::string();
  if (!attribute || attribute->percent != 1) return Format("{0} +{1}", name, value);
  const int hundredths = std::abs(value % 100);
  std::string percent = ToText(value / 100);
  if (hundredths != 0)
    percent += hundredths % 10 == 0 ? Format(".{0}", hundredths / 10) : Format(".{0:D2}", hundredths);
  return Format("{0} +{1}%", name, percent);
}

std::string RideMgr::GetLeftTimeHM(uint32_t unlockTime, int lifeTime) {
  // Signed, so that a run-out unlock gives a negative remainder, which the next line raises to 0.
  const auto passed = static_cast<int32_t>(UIUtility::GetSpanTime(unlockTime));
  const int32_t left = std::max<int32_t>(0, lifeTime - passed);
  // The seconds round up to whole minutes before the split, so that a part never reads 60 minutes.
  const int32_t wholeMinutes = left / 60 + (left % 60 > 0 ? 1 : 0);
  // With 3590 seconds left, the rounding gives 60 minutes, which split into 0 days, 1 hour and 0
  // minutes.
  const int32_t days = wholeMinutes / 1440;
  const int32_t hours = wholeMinutes % 1440 / 60;
  const int32_t minutes = wholeMinutes % 60;
  std::string text;
  if (days > 0) text += Utility::getMsgContentFromId(kMsgDays, ToText(days));
  // Once days are shown, the hours are shown even at 0, so that no unit is missing between days
  // and minutes.
  if (days > 0 || hours > 0) text += Utility::getMsgContentFromId(kMsgHours, ToText(hours));
  text += Utility::getMsgContentFromId(kMsgMinutes, ToText(minutes));
  return text;
}

int RideMgr::FindMallIdByType8(int itemId) {
  const auto page = ConfigMgr::Inst().MallMalltype.configs().FirstWhere(
      [](const MallMalltypeConfig& row) { return row.groupType == kRideCardPage; });
  if (!page || page->groupParam.empty()) return 0;
  // The parameter is a list of mall ids split by semicolons. Parts that are no number or have no
  // offer are skipped, and the first offer of the item wins.
  for (const std::string& part : Split(page->groupParam, ';')) {
    const auto mallId = ParseInt(Trim(part));
    if (!mallId) continue;
    const auto offer = ConfigMgr::GetMallMallCfg(*mallId);
    if (offer && offer->itemID == itemId) return *mallId;
  }
  return 0;
}

bool RideMgr::GetNewCollectAttribute(int, int newNumber) {
  // Without thresholds the baseline does not move either. The callers here count the unlocked
  // mounts for the argument, which fills the thresholds before this test.
  if (collect.IsEmpty()) return getNewCollectAttribute;
  for (const auto& row : collect) {
    // With a baseline of 4 and thresholds of 3 and 5, a count of 5 raises the flag through the
    // second row only. Nothing here lowers the flag again.
    if (row->collectNum <= newNumber && lastActiveNumber < row->collectNum) getNewCollectAttribute = true;
  }
  // Moved only after the loop, because every row has to be compared with the old baseline.
  lastActiveNumber = newNumber;
  return getNewCollectAttribute;
}

bool RideMgr::rideUp(int rideid, bool showmsg) {
  if (rideid == -1) rideid = idLast;
  // Reached by -1 when no last mount is known, and by a caller's 0. The automatic choice becomes
  // the last mount even if no request follows.
  if (rideid < 1) {
    rideid = getAutoRideId();
    idLast = rideid;
  }
  if (rideid == 0 || rideid == idUse()) return false;
  const Ref<Player> player = GameData::player();
  if (player && player->canRideSet(kNoState, showmsg)) _RequestRiding(rideid);
  return true;
}

bool RideMgr::rideDown(int checkid) {
  const int riding = idUse();
  if (riding == 0) return false;
  if (checkid >= 1 && checkid != riding) return false;
  // Remembered before the request goes out, so that a later rideUp(-1) returns to the same mount.
  idLast = riding;
  _RequestUnRiding();
  return true;
}

// Works as a switch between riding and walking: rideId counts only on foot, and a rider is
// dismounted whichever mount is named.
void RideMgr::rideChange(int rideId, bool showmsg) {
  if (idUse() != 0) {
    rideDown(0);
  } else {
    rideUp(rideId, showmsg);
  }
}

void RideMgr::RequestRideList() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PlayerGetHorseInfoReq()); }

void RideMgr::RequestUnlockRide(uint32_t gid, int itemId) {
  BagMgr::Inst().RequestUse(gid, 1);
  ProtoBuf::PlayerActiveHorseReq request;
  request.set_item_id(static_cast<uint32_t>(itemId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void RideMgr::_RequestRiding(int rideId) {
  ProtoBuf::PlayerMountHorseReq request;
  request.set_horse_id(static_cast<uint32_t>(rideId));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void RideMgr::_RequestUnRiding() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PlayerDisMountHorseReq()); }

namespace {

// Feeding and upgrading fill the same fields, so one body serves both request types. The items
// field is a list, but one entry is sent.
template <class Request>
void SendItems(int mountid, int itemid, int usesum) {
  Request request;
  request.set_mountid(static_cast<uint32_t>(mountid));
  ProtoBuf::UseItems& entry = request.items().Emplace();
  entry.set_itemId(static_cast<uint32_t>(itemid));
  entry.set_itemNum(static_cast<uint32_t>(usesum));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace

void RideMgr::RequestFeedRide(int mountid, int itemid, int usesum) {
  SendItems<ProtoBuf::FeedMountReq>(mountid, itemid, usesum);
}

void RideMgr::RequestUpRide(int mountid, int itemid, int usesum) {
  SendItems<ProtoBuf::UpgradeMountReq>(mountid, itemid, usesum);
}

// Changes the entry in place and leaves its position alone, so a caller that needs the order right
// has to sort afterwards.
void RideMgr::ApplyState(const ProtoBuf::HorseItemInfo& info) {
  const auto ride = GetRieInfo(static_cast<int>(info.horse_id()));
  if (!ride) return;
  ride->SetLockState(info.horse_unlock(), info.forever(), info.lock_time(), static_cast<int>(info.continue_time()),
                     static_cast<int>(info.level()), static_cast<int>(info.exp()));
}

void RideMgr::execProtobuf(const ProtoBuf::CharacterHorseInfo& list) {
  // The first list sets the baseline to its number of entries. With five entries, all unlocked, a
  // threshold of 5 counts as already reached and raises no flag.
  if (lastActiveNumber == -1) {
    lastActiveNumber = list.horse_info().Count();
    getNewCollectAttribute = false;
  }
  for (const auto& info : list.horse_info()) ApplyState(info);
  SortRides();
  GetNewCollectAttribute(lastActiveNumber, GetActiveNumber());
  RideUIMgr::UpdateUI();
}

void RideMgr::ActiveRide(const ProtoBuf::HorseItemInfo& info) {
  const int id = static_cast<int>(info.horse_id());
  // A mount that is not listed must not become the active one or be shared.
  if (!GetRieInfo(id)) return;
  ApplyState(info);
  RideUIMgr::activeRideId = id;
  SortRides();
  GetNewCollectAttribute(lastActiveNumber, GetActiveNumber());
  if (UIMgr::Inst().GetWinShow(WinID::Surface)) {
    RideUIMgr::UpdateUI();
  } else {
    FashionData::Instance().JumpRide();
  }
  ShareMgr::Inst().ShareRide(id);
}

// Common to mounting and dismounting. The sound plays in any case; the effect needs a player to
// give it a place.
void RideMgr::PlayRideChange() {
  if (UIMgr::Inst().GetWinShow(WinID::Surface)) UIMgr::Inst().Close(WinID::Surface);
  AudioMgr::Inst().PlayAudioUI(AudioDefine::ride);
  if (const Ref<Player> player = GameData::player()) {
    EffectMgr::Inst().CreateEffect(kRideEffect, player->GetPosition(), kRideEffectSeconds);
  }
}

void RideMgr::RidingRide(const ProtoBuf::PlayerMountHorseRep& reply) {
  // A 0 leaves the remembered mount as it was.
  if (reply.last_horse_id() != 0) idLast = static_cast<int>(reply.last_horse_id());
  PlayRideChange();
}

void RideMgr::UnRidingRide(const ProtoBuf::PlayerDisMountHorseRep&) { PlayRideChange(); }

void RideMgr::ResponseRideInfoUpdate(const List<ProtoBuf::HorseItemInfo>& list) {
  for (const auto& info : list) ApplyState(info);
  // Sent once, after all entries are applied, so that listeners find every mount of the reply up
  // to date.
  mRetnObj->type = RideRetnType::InfoUpdate;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Ride, mRetnObj);
}

void RideMgr::SortRides() { GetRideList().Sort(RideList_compare{}); }

void RideMgr::_ridefailed(int id) {
  const auto ride = GetRieInfo(id);
  if (ride) {
    // Only the lock changes; level and experience stay in the entry.
    ride->unlockState = 0;
    AlertMgr::Inst().ShowMsg(kMsgRideRanOut, ride->cfg->mountName);
  }
  SortRides();
  // The baseline follows the loss without raising the collect flag, so that unlocking again raises it.
  lastActiveNumber = GetActiveNumber();
  RideUIMgr::UpdateUI();
  // rideUp(-1) takes the last mount without looking at its lock, so a lost mount has to be
  // forgotten here to make way for the automatic choice.
  if (id == idLast) idLast = 0;
  if (!ride || UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip) || ride->cfg->sourceLink != kMallRoute) return;
  // The first card in the mount's row is the one looked up in the mall.
  const auto offer = UIMallMgr::Inst().GetMallInfoByItemID(ride->cfg->needItem.GetOr(0));
  if (!offer) return;
  auto param = New<QuickToBuyTipParam>();
  param->item = offer;
  param->itemName = ride->cfg->mountName;
  UIMgr::Inst().Open(WinID::QuickToBuyTip, param);
}

}  // namespace kelm
