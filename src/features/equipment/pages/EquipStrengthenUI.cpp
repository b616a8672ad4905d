/*
 * Shows one slot at a time and sends its strengthen requests through EquipMgr. The choice is kept
 * in EquipMgr and also in equipItem, which ShowData sets; ShowContent then draws the slot and
 * builds the two cost rows, item1 and item2. Those rows are borrowed and must go back through
 * ReleaseCosts before they are replaced and when the page hides. CanStrengthen judges by the rows,
 * so it depends on ShowContent having run for the slot. Bag and worn equipment changes redraw the
 * page and renew the rows, while the Equip event only starts effects here.
 */
#include "features/equipment/pages/EquipStrengthenUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "core/pools/CachePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/EItemSpecialId.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/equipment/windows/EquipSlotListUI.h"
#include "protocol/Enums.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EquipStrengthenUI, Component,
          FIELDS(equipObj, slotIconObj, slotNameObj, lvObj, goldMaterialObj, stoneMaterialObj, attriListObj,
                 maxAttriListObj, contentObj, maxObj, noMaxObj, strengthenBtn, strengthenOnekeyBtn, equipListObj,
                 UIEffectPos, UIEffectPosOneKeyStrengthen),
          HANDLERS(EquipBtn, strengthenBtn_OnClick, strengthenOnekeyBtn_OnClick, strengthen10Btn_OnClick));

namespace {

constexpr int kCoin = static_cast<int>(EItemSpecialId::Money);
constexpr int kMsgShort = 100138;
constexpr int kMsgAtMost = 100152;
constexpr int kMsgSlotName = 100437;
constexpr int kMsgPositionNames = 100068;
constexpr int kMsgNoEquipment = 100497;
constexpr int kSoundStrengthened = 580140022;

// Both the row and its bag item have to be handed back later, which ReleaseCosts does.
Ptr<MaterialItem> CostRow(int itemId, int need) {
  Ptr<MaterialItem> row = CachePool::GetDataFromPool<MaterialItem>();
  row->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(itemId, ItemBindType::OutBind);
  row->needCount = need;
  return row;
}

// A missing row or item counts as too little, so CanStrengthen refuses when no costs have been
// built.
bool Enough(const Ptr<MaterialItem>& row) { return row && row->bagItem && row->isEnough(); }

std::string ItemName(int id) {
  const auto row = ConfigMgr::GetItemItemCfg(id);
  return row ? row->name : "";
}

std::string NameOf(const Ptr<MaterialItem>& row) { return row && row->bagItem ? row->bagItem->name() : ""; }

}  // namespace

void EquipStrengthenUI::OnCreated() { equipListObj->SelRetn = {this, &EquipStrengthenUI::SelRetn}; }

void EquipStrengthenUI::OnShown() {
  const Ptr<EquipSlotItem> slot = EquipMgr::Inst().equipSlotItem();
  ShowData(slot);
  equipListObj->ShowData(slot);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipStrengthenUI::Redraw});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipStrengthenUI::Redraw});
  // Both handlers hear the same event and sort it out by type, so a result starts at most one of
  // the two effects.
  shown.Listen(enumGameEvent::Equip, {this, &EquipStrengthenUI::OnStrengthened});
  shown.Listen(enumGameEvent::Equip, {this, &EquipStrengthenUI::OnOneKeyStrengthened});
}

void EquipStrengthenUI::OnHidden() {
  ReleaseCosts();
  if (equipItem) {
    if (const Ptr<EquipItem> piece = equipItem->equipItem()) piece->ClearStrengthenToCache();
  }
}

void EquipStrengthenUI::ReleaseCosts() {
  for (Ptr<MaterialItem>* row : {&item1, &item2}) {
    if (!*row) continue;
    // The item is returned and unhooked before the row, or the pooled row would still point to an
    // item that has been given back.
    BagMgr::Inst().MoveToCache((*row)->bagItem);
    (*row)->bagItem = nullptr;
    CachePool::RemoveToPool(*row);
    *row = nullptr;
  }
}

void EquipStrengthenUI::SelRetn(const Ptr<EquipSlotItem>& slot) {
  // Stored as well as drawn, because EquipBtn and the next OnShown read the choice from EquipMgr,
  // not from equipItem.
  EquipMgr::Inst().set_equipSlotItem(slot);
  ShowData(slot);
}

void EquipStrengthenUI::EquipBtn() {
  const Ptr<EquipSlotItem> chosen = EquipMgr::Inst().equipSlotItem();
  if (!chosen || !chosen->equipItem()) AlertMgr::Inst().ShowMsg(kMsgNoEquipment);
}

void EquipStrengthenUI::ShowData(const Ptr<EquipSlotItem>& itemdata) {
  // With null the content is hidden, and Redraw does nothing until a slot is chosen.
  equipItem = itemdata;
  contentObj->SetActive(static_cast<bool>(itemdata));
  if (itemdata) ShowContent();
}

void EquipStrengthenUI::Redraw(const Any&) {
  if (equipItem) ShowContent();
}

void EquipStrengthenUI::ShowContent() {
  // The caller must have checked equipItem, as ShowData and Redraw do, for it is dereferenced here
  // without a test.
  EquipSlotItem& slot = *equipItem;
  // A slot that its position's rows do not cover for this profession has neither costs nor gains to show.
  const bool hasRow = static_cast<bool>(slot.strengthenConfig());
  // At most one of the two panels is shown: level 40 of 40 opens maxObj, 39 opens noMaxObj, and a
  // slot without a row opens neither.
  const bool belowMax = slot.level < slot.maxPlayerLevel();
  noMaxObj->SetActive(hasRow && belowMax);
  maxObj->SetActive(hasRow && !belowMax);
  if (!hasRow) {
    ReleaseCosts();
  } else if (belowMax) {
    attriListObj->ShowNewItems(slot.strengthenAttrList());
    // The old rows go back before the members are overwritten, since the page would then have no
    // pointer left to return them by.
    ReleaseCosts();
    // The coin row is not bound to a widget; goldMaterialObj gets the plain amount, and item1
    // serves the checks and the name in the message.
    item1 = CostRow(kCoin, slot.goldNeedCount());
    item2 = CostRow(slot.getStrengthenMaterialID(), slot.getStrengthenMaterialCountByRatio());
    goldMaterialObj->BindData(CurrencyType::Gold, slot.goldNeedCount());
    stoneMaterialObj->BindData(item2);
  } else {
    maxAttriListObj->ShowNewItems(slot.strengthenAttrList());
  }
  const Ptr<EquipItem> piece = slot.equipItem();
  if (piece) {
    equipObj->BindData(piece);
  } else {
    equipObj->BindData(Any());
  }
  // The position is an offset into the message ids: position 3 takes message 100071 as its name,
  // which is then put into message 100437.
  slotNameObj->SetText(
      Utility::getMsgContentFromId(kMsgSlotName, Utility::getMsgContentFromId(kMsgPositionNames + slot.position())));
  slotIconObj->SetSprite(UIUtility::GetDefultIcon(static_cast<EEquipPos>(slot.gid)));
  slotIconObj->GetNode()->SetActive(!piece);
  lvObj->SetText(ToText(slot.level));
}

bool EquipStrengthenUI::CanStrengthen() {
  // No slot, or one without a row, is refused silently; after that the first failed check gives
  // the one message, level before coin before stone.
  if (!equipItem || !equipItem->strengthenConfig()) return false;
  if (equipItem->level >= equipItem->maxStrengthenLv()) {
    AlertMgr::Inst().ShowMsg(kMsgAtMost);
    return false;
  }
  if (!Enough(item1)) {
    AlertMgr::Inst().ShowMsg(kMsgShort, NameOf(item1));
    return false;
  }
  if (!Enough(item2)) {
    AlertMgr::Inst().ShowMsg(kMsgShort, NameOf(item2));
    return false;
  }
  return true;
}

// The single request is the one the experience page sends; here it follows the same checks.
void EquipStrengthenUI::strengthenBtn_OnClick() {
  if (CanStrengthen()) EquipMgr::Inst().RequestStrength(equipItem);
}

void EquipStrengthenUI::strengthen10Btn_OnClick() {
  if (!equipItem || !equipItem->strengthenConfig()) return;
  if (equipItem->level >= equipItem->maxStrengthenLv()) {
    AlertMgr::Inst().ShowMsg(kMsgAtMost);
    return;
  }
  const int times = item1 && item2 && item1->bagItem && item2->bagItem ? std::min(item1->times(), item2->times()) : 0;
  if (times < 1) CanStrengthen();
}

void EquipStrengthenUI::strengthenOnekeyBtn_OnClick() {
  const auto& property = *GameData::playerProperty();
  const BagMgr& bag = BagMgr::Inst();
  // A slot is compared with the whole coin count, so goldShort says how many slots cannot pay even
  // alone, not what a full round would cost.
  const int coin = bag.GetBagItemCount(kCoin, ItemBindType::All);
  int goldShort = 0;
  int stoneShort = 0;
  bool allMax = true;
  for (const Ptr<EquipSlotItem>& slot : property.equipSlotLib->mList) {
    if (slot->level < slot->maxStrengthenLv()) allMax = false;
    if (!slot->strengthenConfig()) continue;
    if (slot->goldNeedCount() > coin) ++goldShort;
    const int stone = slot->getStrengthenMaterialID();
    if (slot->getStrengthenMaterialCountByRatio() > bag.GetBagItemCount(stone, ItemBindType::All)) ++stoneShort;
  }
  if (allMax) {
    AlertMgr::Inst().ShowMsg(kMsgAtMost);
    return;
  }
  const int worn = property.equipLib->GetItemCount();
  // The request goes while both shortage counts are below the number of worn pieces. With 10 worn,
  // 3 slots short of coin and 9 of stone pass, 10 short of stone stop it, and with nothing worn it
  // never goes.
  if (goldShort < worn && stoneShort < worn) {
    EquipMgr::Inst().RequestStrengthOneKey();
    return;
  }
  // At the maximum the page holds no cost rows, so the names come from the slot itself.
  std::string name;
  // The material that more slots lack is named; on equal counts it is the coin.
  if (goldShort < stoneShort) {
    name = item2                                        ? NameOf(item2)
           : equipItem && equipItem->strengthenConfig() ? ItemName(equipItem->getStrengthenMaterialID())
                                                        : "";
  } else {
    name = item1 ? NameOf(item1) : UIUtility::GetNameBySpecialID(EItemSpecialId::Money);
  }
  AlertMgr::Inst().ShowMsg(kMsgShort, name);
}

void EquipStrengthenUI::OnStrengthened(const Any& retn) {
  const auto obj = As<EquipMgr::EquipRetnObj>(retn);
  if (!obj || obj->type != EquipMgr::EquipRetnType::Strengthen) return;
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipStrengthen, UIEffectPos, 1);
  AudioMgr::Inst().PlayAudioUI(kSoundStrengthened);
}

void EquipStrengthenUI::OnOneKeyStrengthened(const Any& retn) {
  const auto obj = As<EquipMgr::EquipRetnObj>(retn);
  // The one key result has its own type and effect position, and plays no sound here.
  if (!obj || obj->type != EquipMgr::EquipRetnType::OneKeyStrengthen) return;
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipOneKeyStrenthen, UIEffectPosOneKeyStrengthen, 1);
}

}  // namespace kelm
