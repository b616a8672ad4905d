/*
 * Drives the quick potion slots: it waits for the player's character, sets the slots up once, and
 * then turns taps and the two potion keys into the same ListEvent call. InitQuickBottle prepares
 * BottleSetData before the first binding; later, SetQuickBottleEvent runs Init again, which also
 * updates the potions in the automatic fight window. ListEvent drinks from a filled slot and opens
 * the choice for an empty one.
 */
#include "hud/bottles/UIQuickBottle.h"

#include "combat/autofight/BottleSetData.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/ShortKey.h"
#include "features/settings/ShortKeyUI.h"
#include "hud/autofight/AutoFightSetUIMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(UIQuickBottle, Component, FIELDS(LI));

constexpr int kMsgNotHere = 100420;  // no potions in the arena
// Both are positions in QuickBottleItemDataList, so they must match the order in which
// BottleSetData fills it.
constexpr int kHealthSlot = 1;
constexpr int kManaSlot = 0;

void UIQuickBottle::Update() {
  if (!started) {
    // The slots need the character's id for its choices.
    if (!ActorMgr::Inst().GetPlayerMain() || GameData::playerProperty()->id == 0) return;
    started = true;
    InitQuickBottle();
  }
  if (!ShortKeyUI::canFightKey()) return;
  // Health is tested first: if both keys are released in the same frame, only the health slot is
  // used.
  if (ShortKey::isKeyUp(enumShortKey::fz_hp)) {
    ListEvent(kHealthSlot, false);
  } else if (ShortKey::isKeyUp(enumShortKey::fz_mp)) {
    ListEvent(kManaSlot, false);
  }
}

void UIQuickBottle::InitQuickBottle() {
  BottleSetData::Inst().Init();
  BottleSetData::Inst().BuildInitBottle();
  Init({});
  GameEvent::Inst().AddEventListener(enumGameEvent::SetQuickBottleEvent, {this, &UIQuickBottle::Init});
}

void UIQuickBottle::Init(const Any&) {
  LI->m_selIndexRes += {this, &UIQuickBottle::ListEvent};
  // Nothing is selected: a selection would drink.
  LI->ShowNewItems(BottleSetData::Inst().QuickBottleItemDataList);
  AutoFightSetUIMgr::UpdatePillSet();
}

void UIQuickBottle::ListEvent(int index, const Any&) {
  const auto& instances = InstanceMgr::Inst();
  if (instances.IsArenaInstance() || instances.IsCompeteInstance()) {
    AlertMgr::Inst().ShowMsg(kMsgNotHere);
    return;
  }
  const auto slot = BottleSetData::Inst().QuickBottleItemDataList.GetOr(index);
  if (!slot) return;
  if (slot->id == 0) {
    BottleSetData::Inst().OpenUIBottleSet(slot->BType);
    return;
  }
  // Looked up at the moment of use, since the request needs the gid of an item in the bag; if none
  // is found, no request is made.
  const auto item = BagMgr::Inst().GetBagItemFromID(slot->id, ItemBindType::All);
  if (item && ConfigMgr::GetItemItemCfg(slot->id)) BagMgr::Inst().RequestUse(item->gid, 1);
}

void UIQuickBottle::OnDestroyed() {
  // Must name the same object and method as the registration in InitQuickBottle. It also runs if
  // the slots were never set up.
  GameEvent::Inst().RemoveEventListener(enumGameEvent::SetQuickBottleEvent, {this, &UIQuickBottle::Init});
}

}  // namespace kelm
