/*
 * Fills the description of one instance from its config row. Show sets the texts and pictures,
 * builds the reward items in a library of its own, then passes on to the boss list, the entry
 * counter and the helper gift. Parts registered as OPTIONAL are tested before use, since a layout
 * may lack them; the others must exist. A tap on a boss cell goes through the container's delegate
 * to SelMonster, which opens the boss window.
 */
#include "features/instances/windows/InstanceItemInfoUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Monster.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/BossParam.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/instances/windows/InstancePictures.h"
#include "features/team/HelperGift.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(InstanceItemInfoUI, Component, FIELDS(rewardContainer, bossParent, gift, giftDesc, giftItem),
          OPTIONAL(titleObj, titleSprite, levelObj, descObj, picLoadObj, entryObj, comatObj, rewardStrip,
                   monsterContainer, groupTimersUI));
COMPONENT(InstanceMonsterItemUI, BaseItem, FIELDS(iconObj, monsterNameObj), HANDLERS(clickBtn_OnClick));

namespace {

// Gives 0 while there is no player property, so a positive recommended power then reads as not
// met.
int PlayerAttr(ProtoBuf::PlayerAttr attr) {
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->GetAttr(attr)) : 0;
}

}  // namespace

InstanceItemInfoUI::InstanceItemInfoUI() : lib(New<BagLibrary>()) {}

void InstanceItemInfoUI::Show(const Ptr<InstanceItem>& instance) {
  m_data = instance;
  const auto row = instance->config();
  if (!row) return;
  if (titleObj) titleObj->SetText(row->duplicateName);
  if (titleSprite) titleSprite->SetSprite(row->duplicateTitlePic);
  if (levelObj) levelObj->SetText(ToText(row->levelLimit));
  if (descObj) descObj->SetText(row->duplicateDesc);
  if (picLoadObj) picLoadObj->set_iconPath(InstancePicture(row->smallPic));
  if (entryObj) entryObj->SetText(row->enterDesc);
  if (comatObj) {
    // Equal power is enough: against a recommended 5000, a player with 5000 meets it and one with
    // 4999 does not.
    const bool met = PlayerAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER) >= row->recommendPower;
    comatObj->SetText(
        UIUtility::setTextColor(ToText(row->recommendPower), met ? TextType::Condition : TextType::NoCondition));
  }

  // The library is reused by every call; without clearing, the rewards of the instance shown
  // before would stay in the list.
  lib->ClearAll();
  // Pieces that are empty, not a number or without an item are skipped one by one. From
  // "101,,x,205" only 101 and 205 are tried as items.
  for (const std::string& piece : Split(row->itemsShow, ',', EmptyPieces::Drop)) {
    const auto id = ParseInt(piece);
    if (!id) continue;
    const auto item = BagMgr::Inst().NewBagItemFromId(*id, 0, ItemBindType::OutBind);
    if (!item) continue;
    // The row lists ids without amounts, so each reward is shown as a single piece.
    item->num = 1;
    lib->AddItem(item);
  }
  rewardContainer->BindData(lib->mList);
  rewardContainer->Show();
  // An empty strip would promise rewards and list none.
  if (rewardStrip) rewardStrip->SetActive(!lib->mList.IsEmpty());

  ShowBoss(row->bossDesc);

  if (groupTimersUI) {
    if (const auto groupRow = instance->groupConfig()) {
      // The counter needs the group item, not just its config row, so the item is looked up by id
      // among the groups of the same enter type. If none matches, the counter is left as it was.
      const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getInstanceGroupList(groupRow->uiEnterType);
      const auto group = groups->mList.Find([&](const auto& item) { return item->id == groupRow->id; });
      if (group) groupTimersUI->Show(group, m_data);
    }
  }
  ShowGift(instance);
}

void InstanceItemInfoUI::ShowBoss(const std::string& bosses) {
  if (!monsterContainer) return;
  if (bosses.empty()) {
    monsterContainer->SetActive(false);
    return;
  }
  const auto pieces = Split(bosses, ',');
  bossList.Clear();
  // Each cell gets one "id,scale" string: "1001,1.5,1002,2" becomes "1001,1.5" and "1002,2". The
  // bound i + 1 drops a last id that has no scale after it.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) bossList.Add(pieces[i] + "," + pieces[i + 1]);
  monsterContainer->SetActive(true);
  monsterContainer->m_selIndexRes += {this, &InstanceItemInfoUI::SelMonster};
  monsterContainer->BindData(bossList);
  monsterContainer->Show();
}

void InstanceItemInfoUI::SelMonster(int, const Any& data) {
  const auto entry = As<std::string>(data);
  if (!entry) return;
  const auto pieces = Split(*entry, ',');
  const auto param = New<BossParam>();
  // The cell's string is split again here. An id that does not parse becomes 0, and a scale that
  // is absent or does not parse becomes 1.
  param->bossid = ParseInt(pieces.at(0)).value_or(0);
  param->scale = pieces.size() > 1 ? ParseFloat(pieces[1]).value_or(1) : 1;
  param->parent = bossParent;
  UIMgr::Inst().Open(WinID::BossUI, param);
}

void InstanceItemInfoUI::ShowGift(const Ptr<InstanceItem>& instance) {
  const auto row = instance->config();
  if (!row || row->helpreward == 0) {
    gift->SetActive(false);
    return;
  }
  // The gift is for players far enough above the instance's level. If greater were 10 and the
  // limit 30, level 39 would hide it and level 40 would show it.
  if (PlayerAttr(ProtoBuf::PlayerAttr::P_LEVEL) - row->levelLimit < HelperGift::val().greater) {
    gift->SetActive(false);
    return;
  }
  giftDesc->SetText(HelperGift::getDesc(row->levelLimit));
  giftItem->BindData(
      Any(BagMgr::Inst().NewBagItemFromId2(static_cast<uint64_t>(row->helpreward), 0, ItemBindType::OutBind)));
  // The layout runs after the text and the item are set, as their sizes may have changed.
  if (const auto table = gift->GetComponent<UITable>()) table->Reposition();
  gift->SetActive(true);
}

void InstanceMonsterItemUI::BindData(const Any& data) {
  const auto entry = As<std::string>(data);
  if (!entry) return;
  // Only the id matters to the cell; the scale is for SelMonster. If the id does not parse or has
  // no monster row, the icon and name stay as they were.
  const auto id = ParseInt(Split(*entry, ',').at(0));
  const auto monster = id ? ConfigMgr::GetMonsterMonsterCfg(*id) : nullptr;
  if (!monster) return;
  iconObj->SetSprite(monster->bossHeadIcon);
  monsterNameObj->SetText(monster->monsterName);
}

void InstanceMonsterItemUI::clickBtn_OnClick() {
  // ShowBoss hooks SelMonster to this delegate, so the tap reaches the panel with the cell's own
  // "id,scale" string.
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

}  // namespace kelm
