/*
 * Announces gains by comparing the player's attributes with the values last seen, and by turning
 * server messages and bag changes into notices directly. Init takes the present values as the
 * baseline before it listens, so that what the player already holds is not announced. The
 * attribute handlers store the new value after a fall as well, so the next rise is counted from
 * there. Notices go to the GainTipsLibrary, while Update empties a separate list of icons on a
 * timer.
 */
#include "hud/GainTipsMgr.h"

#include "base/Format.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/skills/flight/P2PCurveDB.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "features/social/SocialMgr.h"
#include "hud/gaintips/GainTipsLibrary.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

using enum ProtoBuf::PlayerAttr;

constexpr int kMsgItemGained = 100654;    // "Gained xxx"
constexpr int kMsgGained = 100655;        // "Gained xxx"
constexpr int kMsgExpWithExtra = 100622;  // "xxx experience, and xxx more"
constexpr int kMsgExp = 100627;           // "xxx experience"
constexpr int kFlightCurve = 12;
constexpr float kIconInterval = 0.3f;

// Starts at 1, so the values match the numbers that callers of PlayerAudio pass.
enum Sound { kLevelSound = 1, kGoldSound, kDiamondSound };

// The name in the colour of its quality, then the count where there is more than one.
std::string ItemText(int quality, const std::string& name, int count) {
  const std::string item = UIUtility::HandlerQuilityTxt(quality, name);
  // A count of 1 leaves the bare name, while 3 adds " ×3" after it.
  const std::string gained = count == 1 ? item : Format("{0} ×{1}", item, count);
  return Utility::changeEnterString(Utility::getMsgContentFromId(kMsgItemGained, gained));
}

// The amount of a rise, as the notices count it.
int Rise(uint64_t before, uint64_t now) { return static_cast<int>(static_cast<uint32_t>(now - before)); }

// Fills what the kinds of notice share; callers that have a bag item add it and its id afterwards.
Ptr<GainTipsItem> Notice(GainTipsType type, int num, std::string name) {
  const auto item = New<GainTipsItem>();
  item->type = type;
  item->num = num;
  item->name = std::move(name);
  return item;
}

// The currencies whose names are plurals, and the line of a single piece of each: "Gained 1 Diamond", as "Gained 20
// Diamonds". The others are amounts of one thing ("Gained 1 Renown").
constexpr std::pair<ProtoBuf::PlayerAttr, int> kOnePiece[] = {
    {P_DIAMOND, 100661}, {P_DIAMOND_BIND, 100662}, {P_CAMP_COIN, 100665}};

// A rise of 1 in a currency of the table above takes that currency's own line. Otherwise the
// number and the attribute's name are joined and set into the general line, so a rise of 20 gives
// "20 " and the name.
std::string AttrGain(int rise, ProtoBuf::PlayerAttr attribute) {
  if (rise == 1) {
    for (const auto& [counted, line] : kOnePiece) {
      if (counted == attribute) return Utility::getMsgContentFromId(line);
    }
  }
  return Utility::getMsgContentFromId(kMsgGained, ToText(rise) + " " + UIUtility::GetAttrNameById(attribute));
}

}  // namespace

bool GainTipsMgr::Init() {
  // Reset removes the listeners, so a second Init does not register them twice. It has to precede
  // the reads below, since it sets most of the last values to 0.
  Reset();
  const auto self = GameData::playerProperty();
  lastGold = self->GetAttr64(P_GOLD);
  lastLevel = self->GetAttr64(P_LEVEL);
  lastDiamond = self->GetAttr64(P_DIAMOND);
  lastBindDiamond = self->GetAttr64(P_DIAMOND_BIND);
  lastCampPopularity = self->GetAttr64(P_CAMP_PRESTIGE);
  lastPopularity = self->GetAttr64(P_MISSION_PRESTIGE);
  lastIntimacy = self->GetAttr64(P_CLOSENESS_LEVEL);
  lastCampValue = self->GetAttr64(P_CAMP_SCORE);
  lastCampCoin = self->GetAttr64(P_CAMP_COIN);
  lastUnionCoin = self->canUseContri;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Info_Update, {this, &GainTipsMgr::InfoDataUpdate});
  GameEvent::Inst().AddEventListener(enumGameEvent::UIGuildEvent, {this, &GainTipsMgr::GuildDataUpdate});
  GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &GainTipsMgr::BagDataChange});
  return true;
}

// The bound diamonds and the closeness are kept until the next Init.
bool GainTipsMgr::Reset() {
  lastLevel = lastDiamond = lastGold = lastCampPopularity = lastPopularity = lastCampValue = lastCampCoin = 0;
  lastUnionCoin = 0;
  // The getter creates the library on demand, so this also works before the first notice.
  GetGainTipsLibrary()->ClearAllToCache();
  StopListening();
  return true;
}

// The last values and the library stay as they are; the next Init brings them up to date.
bool GainTipsMgr::UnInit() {
  StopListening();
  return true;
}

// The pairs of event and method must match those that Init adds. One left out here would still be
// called after UnInit and be added again by the next Init.
void GainTipsMgr::StopListening() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Player_Info_Update, {this, &GainTipsMgr::InfoDataUpdate});
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UIGuildEvent, {this, &GainTipsMgr::GuildDataUpdate});
  GameEvent::Inst().RemoveEventListener(enumGameEvent::BagDataChange, {this, &GainTipsMgr::BagDataChange});
}

void GainTipsMgr::Update() {
  if (time > 0) {
    time -= Clock::DeltaTime();
    return;
  }
  const std::string icon = GetItemInfo();
  if (icon.empty()) return;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGainItemInfo, icon);
  time = kIconInterval;
  RemoveItem();
}

// The icon must not be an empty text: Update takes that for an empty list and would stop at it,
// with the later icons waiting behind.
void GainTipsMgr::AddItem(const std::string& icon) { itemList.Add(icon); }

std::string GainTipsMgr::GetItemInfo() const { return itemList.GetOr(0); }

void GainTipsMgr::RemoveItem() {
  if (!itemList.IsEmpty()) itemList.RemoveAt(0);
}

// The library is made on first use and then kept. The other methods come through here and not to
// the field, so they need no null check.
Ptr<GainTipsLibrary> GainTipsMgr::GetGainTipsLibrary() {
  if (!gainTipsLibrary) gainTipsLibrary = New<GainTipsLibrary>();
  return gainTipsLibrary;
}

// The curve is looked up once and kept; a lookup that gave null is repeated on the next call.
Ptr<PolylinePathway> GainTipsMgr::MPolyLine() {
  if (!mPolyLine) mPolyLine = P2PCurveDB::GetBasePolyLine(kFlightCurve);
  return mPolyLine;
}

// Drops the notice at the head of the library's list, and does nothing when the list is empty.
void GainTipsMgr::RemoveCurrentItem() {
  auto& notices = GetGainTipsLibrary()->mList;
  if (!notices.IsEmpty()) notices.RemoveAt(0);
}

void GainTipsMgr::ShowExpByServer(const NoticeShowExpRsp& notice) {
  const auto item = New<GainTipsItem>();
  item->type = GainTipsType::Exp;
  if (notice.otherExp() != 0) {
    // The number is the sum, while the text names the parts: a base of 100 and 20 more give 120
    // here and a line with 100 and 20.
    item->num = static_cast<int>(notice.baseExp() + notice.otherExp());
    item->name = Utility::getMsgContentFromId(kMsgExpWithExtra, notice.baseExp(), notice.otherExp());
  } else {
    item->num = static_cast<int>(notice.baseExp());
    item->name = Utility::getMsgContentFromId(kMsgExp, notice.baseExp());
  }
  item->name = Utility::changeEnterString(item->name);
  // A type other than 0 counts towards the auto-fight totals and goes to the chat. Type 0 is not
  // counted and goes to the mini chat.
  if (notice.expType() != 0) {
    AutoFightSetMgr::Inst().CountExpAndGold(item->num, 0);
    GetGainTipsLibrary()->AddItemInChat(item);
  } else {
    GetGainTipsLibrary()->AddItemInMiniChat(item);
  }
}

// Adds to the auto-fight totals and makes no notice; InfoDataUpdate makes one when it sees the
// gold attribute rise.
void GainTipsMgr::ShowGoldByServer(const NoticeShowExpGold& notice) {
  AutoFightSetMgr::Inst().CountExpAndGold(0, static_cast<int>(notice.gold()));
}

void GainTipsMgr::ShowAttrByServer(const NoticeShowAttrRsp& notice) {
  const auto library = GetGainTipsLibrary();
  for (const auto& entry : notice.attrlist()) {
    // The server's id is translated before it is compared. Attributes other than experience and
    // gold are passed over here.
    const auto attribute = static_cast<ProtoBuf::PlayerAttr>(Utility::GetAttrIdById(static_cast<int>(entry.pAttrID())));
    const int num = static_cast<int>(entry.num());
    if (attribute == P_EXP) {
      library->AddItemInMiniChatWithoutSys(Notice(GainTipsType::Exp, num, UIUtility::GetAttrNameById(attribute)));
    } else if (attribute == P_GOLD && num != 0) {
      library->AddItemInMiniChatWithoutSys(Notice(GainTipsType::Gold, num, UIUtility::GetAttrNameById(attribute)));
    }
  }
  for (const auto& drop : notice.dropList()) {
    const int id = static_cast<int>(drop.itemid());
    const int count = static_cast<int>(drop.itemnum());
    std::string name;
    // Equipment is looked up first, then the other items. An id found in neither table is logged
    // and skipped, and the remaining drops still get their lines.
    if (const auto equipment = ConfigMgr::GetEquipEquipCfg(id)) {
      name = ItemText(equipment->quality, equipment->name, count);
    } else if (const auto row = ConfigMgr::GetItemItemCfg(id)) {
      name = ItemText(row->itemQuality, row->name, count);
    } else {
      Log::Error("a drop of item {0}, which no table has", id);
      continue;
    }
    library->AddItemInMiniChatWithoutSys(Notice(GainTipsType::Item, count, std::move(name)));
  }
}

// Takes the item's own number as the amount gained, where BagDataChange uses the count that comes
// with the gain.
void GainTipsMgr::ShowBagItem(const Ptr<BagItem>& item) {
  const auto notice = Notice(GainTipsType::Item, item->num, ItemText(item->Quality(), item->name(), item->num));
  notice->itemID = item->id();
  notice->bagItem = item;
  notice->bagItemNum = item->num;
  GetGainTipsLibrary()->AddItemInChat(notice);
}

// The gains that a bag update names: a line and the pick-up sound for each.
void GainTipsMgr::BagDataChange(const Any& event) {
  const auto change = As<BagMgr::BagRetnObj>(event);
  // Other payloads and other kinds of bag event end here, and an update without a list of gains
  // ends just below.
  if (!change || change->type != BagMgr::BagRetnType::UpdateRet) return;
  const auto gains = As<List<BagMgr::Gain>>(change->obj);
  if (!gains) return;
  for (const BagMgr::Gain& gain : *gains) {
    PlayPickAudio();
    if (!gain.item) {
      Log::Error("a gain of item {0}, which the bag does not hold", gain.id);
      continue;
    }
    const Ptr<BagItem>& item = gain.item;
    const auto notice = Notice(GainTipsType::Item, gain.count, ItemText(item->Quality(), item->name(), gain.count));
    notice->itemID = gain.id;
    notice->bagItem = item;
    notice->bagItemNum = gain.count;
    GetGainTipsLibrary()->AddItemInChat(notice);
  }
}

// For a ready text: the notice has a count of 0 and no bag item.
void GainTipsMgr::ShowGainTips(const std::string& text) {
  GetGainTipsLibrary()->AddItemInChat(Notice(GainTipsType::Item, 0, text));
}

void GainTipsMgr::InfoDataUpdate(const Any&) {
  const auto self = GameData::playerProperty();
  const uint64_t gold = self->GetAttr64(P_GOLD);
  const uint64_t level = self->GetAttr64(P_LEVEL);
  const uint64_t diamond = self->GetAttr64(P_DIAMOND);
  const uint64_t closeness = self->GetAttr64(P_CLOSENESS_LEVEL);

  if (lastIntimacy < closeness) SocialMgr::Inst().ShowIntimacyMsg();
  lastIntimacy = closeness;
  const uint64_t oldLevel = std::exchange(lastLevel, level);
  // This must stay above the loop over the watched attributes, which overwrites lastDiamond; after
  // it the comparison would never find a rise.
  if (lastDiamond < diamond) PlayerAudio(kDiamondSound);
  // PlayerAudio removes the sound before it, so when several values change in one update the last
  // call wins: level over diamonds, and gold over both.
  if (level != oldLevel) PlayerAudio(kLevelSound);

  const auto library = GetGainTipsLibrary();
  if (lastGold < gold) {
    // The notice of gold carries just its type and number; the name stays empty.
    library->AddItemInChat(Notice(GainTipsType::Gold, Rise(lastGold, gold), {}));
    PlayerAudio(kGoldSound);
  }
  lastGold = gold;

  // Each attribute is paired with the address of its last value, so one loop can both compare and
  // store. A new currency needs a pair here and a baseline in Init.
  const std::pair<ProtoBuf::PlayerAttr, uint64_t*> watched[] = {
      {P_DIAMOND, &lastDiamond},    {P_DIAMOND_BIND, &lastBindDiamond}, {P_CAMP_PRESTIGE, &lastCampPopularity},
      {P_CAMP_COIN, &lastCampCoin}, {P_CAMP_SCORE, &lastCampValue},     {P_MISSION_PRESTIGE, &lastPopularity},
  };
  for (const auto& [attribute, last] : watched) {
    const uint64_t now = self->GetAttr64(attribute);
    // From 50 to 70 makes a notice of 20. From 70 to 30 makes none, but 30 is stored, so a later
    // 35 counts as a rise of 5.
    if (*last < now) {
      const int rise = Rise(*last, now);
      library->AddItemInChat(Notice(GainTipsType::Item, rise, AttrGain(rise, attribute)));
    }
    *last = now;
  }
}

void GainTipsMgr::GuildDataUpdate(const Any& event) {
  const auto change = As<GuildData::GuildUIEvent>(event);
  if (!change || change->EventType != GuildData::GuildUIEventType::ReFreshMyJurisdiction) return;
  // The contribution is a field of the player's property and not one of the attributes read above,
  // so it is compared here, on the guild's own event.
  const int now = GameData::playerProperty()->canUseContri;
  if (lastUnionCoin < now) {
    const int rise = now - lastUnionCoin;
    GetGainTipsLibrary()->AddItemInChat(Notice(GainTipsType::Item, rise, AttrGain(rise, P_UNION_CONTRI)));
  }
  lastUnionCoin = now;
}

void GainTipsMgr::PlayPickAudio() { AudioMgr::Inst().PlayAudioUI(soundId, soundId); }

// Keeps one channel at a time and removes the former before starting another. An unknown type
// plays nothing and leaves the channel null.
void GainTipsMgr::PlayerAudio(int type) {
  if (audio) AudioMgr::Inst().Remove(audio, true);
  switch (type) {
    case kDiamondSound:
      audio = AudioMgr::Inst().PlayAudioUI(diamondGetAudio, 0);
      break;
    case kGoldSound:
      audio = AudioMgr::Inst().PlayAudioUI(goldGetAudio, 0);
      break;
    case kLevelSound:
      audio = AudioMgr::Inst().PlayAudioUI(levelUpAudio, levelUpAudio);
      break;
    default:
      audio = nullptr;
      break;
  }
}

}  // namespace kelm
