/*
 * Keeps each character's chosen potions as comma-separated ids in the preferences and works out
 * from them what the two quick slots hold. Init must run first, since it makes the preference
 * keys, which need the character's id, and the slots that the other methods fill. After that each
 * change of the bag fills the slots again and announces it by an event. The marks for the setting
 * window are kept apart from the slots, by potion type.
 */
#include "combat/autofight/BottleSetData.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Preferences.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr char kNone[] = "0";
constexpr int kFirstHealthPotion = 180100040;
constexpr int kFirstManaPotion = 180100150;

// For a character with id 1001 the suffix HPIDS gives the key 1001HPIDS, so characters on one
// device do not share their choices.
std::string CharacterKey(std::string_view suffix) { return Format("{0}{1}", GameData::playerProperty()->id, suffix); }

std::string Stored(const std::string& key) { return Preferences::GetString(key, kNone); }

}  // namespace

BottleSetData::BottleSetData() {
  BottleTypeDict.Set(BottleType::HP, {});
  BottleTypeDict.Set(BottleType::MP, {});
}

void BottleSetData::Init() {
  UnInit();
  HPKey = CharacterKey("HPIDS");
  MPKey = CharacterKey("MPIDS");
  // The order matters: FightHelper reads these slots by position, 0 for mana and 1 for health.
  QuickBottleItemDataList.Add(New<QuickBottleItemData>(QuickBottleItemData{.BType = BottleType::MP}));
  QuickBottleItemDataList.Add(New<QuickBottleItemData>(QuickBottleItemData{.BType = BottleType::HP}));
  BuildQuickBottleData();
  GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &BottleSetData::ReFreshQuickBottle});
  listening = true;
}

void BottleSetData::UnInit() {
  for (auto& [type, marks] : BottleTypeDict) marks.Clear();
  QuickBottleItemDataList.Clear();
  // The flag is lowered as it is read, so the listener is removed only if Init had added it, and a
  // second call does nothing here.
  if (std::exchange(listening, false)) {
    GameEvent::Inst().RemoveEventListener(enumGameEvent::BagDataChange, {this, &BottleSetData::ReFreshQuickBottle});
  }
  mOnce = true;
}

Ptr<QuickBottleItemData> BottleSetData::Slot(BottleType type) const {
  return QuickBottleItemDataList.Find([type](const auto& slot) { return slot->BType == type; });
}

// With "11,12" stored and only 12 in the bag, the slot gets 12 and 12 is marked. If neither is
// there, the slot gets 0 and all marks of that type go.
void BottleSetData::BuildQuickBottleData() {
  for (const auto& [type, key] : {std::pair{BottleType::MP, MPKey}, std::pair{BottleType::HP, HPKey}}) {
    const int id = FindId(Stored(key));
    if (const auto slot = Slot(type)) slot->id = id;
    auto& marks = BottleTypeDict[type];
    if (id != 0) {
      marks.Set(id, true);
    } else {
      marks.Clear();
    }
  }
}

void BottleSetData::BuildInitBottle() {
  if (!std::exchange(mOnce, false)) return;
  BuildBottleDict(Stored(HPKey), BottleTypeDict[BottleType::HP]);
  BuildBottleDict(Stored(MPKey), BottleTypeDict[BottleType::MP]);
}

// Only adds marks; those already set stay. A piece that is not a number is looked up as 0.
void BottleSetData::BuildBottleDict(std::string_view ids, Dict<int, bool>& marks) {
  for (const std::string& piece : Split(ids, ",")) {
    const int id = ParseInt(piece).value_or(0);
    if (BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All)) marks.Set(id, true);
  }
}

void BottleSetData::ReFreshQuickBottle(const Any& change) {
  // The slots are filled before the event goes out, so its listeners read the new ids.
  BuildQuickBottleData();
  GameEvent::Inst().DispatchEvent(enumGameEvent::SetQuickBottleEvent, change);
}

int BottleSetData::FindId(std::string_view ids) const {
  const auto item = findItem(List<std::string>(Split(ids, ",")));
  return item && item->num != 0 ? item->id() : 0;
}

// The order of the list is the order of preference: the first id found in the bag wins.
Ptr<BagItem> BottleSetData::findItem(const List<std::string>& ids) const {
  for (const std::string& piece : ids) {
    if (auto item = BagMgr::Inst().GetBagItemFromID(ParseInt(piece).value_or(0), ItemBindType::All)) return item;
  }
  return nullptr;
}

Dict<int, bool>& BottleSetData::GetDict() { return BottleTypeDict[CurrentBottleType]; }

void BottleSetData::OpenUIBottleSet(BottleType type) {
  CurrentBottleType = type;
  UIMgr::Inst().Open(WinID::UIBottleSet);
}

void BottleSetData::GuideBottle() {
  const std::string key = CharacterKey("GuideBottle");
  if (Preferences::GetInt(key, 0) != 0) return;
  // Both potions must be in the bag together. Until then nothing is written and a later call tries
  // again; afterwards the flag keeps the player's own choice from being overwritten.
  if (FindId(ToText(kFirstHealthPotion)) == 0 || FindId(ToText(kFirstManaPotion)) == 0) return;
  Preferences::SetInt(key, 1);
  Preferences::SetString(HPKey, ToText(kFirstHealthPotion));
  Preferences::SetString(MPKey, ToText(kFirstManaPotion));
}

}  // namespace kelm
