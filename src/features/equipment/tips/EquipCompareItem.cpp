/*
 * Finds the sections of a comparison panel by node path when it is created, then fills and stacks
 * them for a given piece. ShowData stores the piece and its two config rows before ShowEqupInfo
 * runs, because the description is read from the stored piece. The header and attribute panels are
 * asked to refresh without being handed the piece. Stacking comes last, since each offset is
 * measured from what the sections above it draw.
 */
#include "features/equipment/tips/EquipCompareItem.h"

#include "config/tables/Equip.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/BaseAttrInfosUI.h"
#include "features/equipment/tips/BindItemTipData.h"
#include "features/equipment/tips/CommomInfosUI.h"
#include "features/equipment/tips/EquipDetailsTipsInfo.h"
#include "features/equipment/tips/EquipTipsStoneInfo.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "features/equipment/tips/RefineAttInfosUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

constexpr float kBesideTip = -575;
constexpr float kSectionGap = 40;
constexpr float kFootRoom = 200;

// A path that leads to no node gives null, so the component lookup is never tried on a missing
// node.
template <class T>
Ref<T> PartAt(const Ref<Node>& root, std::string_view path) {
  const Ref<Node> node = root->FindChild(path);
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

COMPONENT(EquipCompareItem, Component, OPTIONAL(priceInfo, priceNum, detailsInfo, m_SourceData));

void EquipCompareItem::OnCreated() {
  const Ref<Node> root = GetNode();
  m_CommonInfos = PartAt<CommomInfosUI>(root, "part_base_info");
  baseAttr = root->FindChild("simpleInfo/baseInfo");
  m_BaseAttrs = PartAt<BaseAttrInfosUI>(root, "simpleInfo/baseInfo/part_base_attr");
  addAttr = root->FindChild("simpleInfo/addInfo");
  m_RefineAttrs = PartAt<RefineAttInfosUI>(root, "simpleInfo/addInfo/part_refine");
  stoneInfo = PartAt<EquipTipsStoneInfo>(root, "simpleInfo/stoneInfo");
  descInfo = root->FindChild("simpleInfo/descInfo");
  desc = PartAt<sp2dUILabel>(root, "simpleInfo/descInfo/desc");
  m_PlayerProperty = GameData::playerProperty();
}

// The offset is set again at each showing, so a move made in the meantime does not last.
void EquipCompareItem::OnShown() { GetNode()->SetLocalPosition({kBesideTip, 0, 0}); }

void EquipCompareItem::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  m_SuitConfig = item->suitConfig();
  equipData = item->equipConfig();
  ShowEqupInfo();
}

void EquipCompareItem::ShowEqupInfo() {
  m_BaseAttrs->ShowData();
  m_RefineAttrs->ShowData();
  m_CommonInfos->ShowData();
  ShowDescInfo();
  SetInfoPosition();
}

// The label is written even when the text is empty, so the description of an earlier piece does
// not stay in the hidden section.
void EquipCompareItem::ShowDescInfo() {
  const std::string text = equipItem->desc();
  descInfo->SetActive(!text.empty());
  desc->SetText(text);
}

float EquipCompareItem::GetContentSize(const Ref<Node>& node) {
  return UIUtility::GetRendererBoundsInChildren(node).size.y;
}

void EquipCompareItem::SetLocalPosition(const Ref<Node>& node, float y) { node->SetLocalPosition({0, y, 0}); }

// Offsets are negative because the stack grows downwards. With heights of 100, 60, 50 and 30 and
// no price block, the added attributes go to -140, the stones to -240 and the description to -290,
// and mContentSize becomes 240 + 50 + 30 + 200 = 520. The section gap follows the first two
// sections, not the stones.
void EquipCompareItem::SetInfoPosition() {
  float a = GetContentSize(baseAttr) + kSectionGap;
  SetLocalPosition(addAttr, -a);
  a += GetContentSize(addAttr) + kSectionGap;
  const Ref<Node> stones = stoneInfo->GetNode();
  SetLocalPosition(stones, -a);
  const float b = GetContentSize(stones);
  SetLocalPosition(descInfo, -(a + b));
  const float c = GetContentSize(descInfo);
  float price = 0;
  // The price block is optional: without it, price stays 0 and adds nothing to the total.
  if (priceInfo) {
    SetLocalPosition(priceInfo, -(a + b + c));
    price = GetContentSize(priceInfo);
  }
  mContentSize = a + b + c + price + kFootRoom;
}

void EquipCompareItem::SetCompareIcon(const Ref<Sprite>& sprite, bool isMoreThan) const {
  sprite->SetSprite(isMoreThan ? m_MoreThanIcon : m_LessThanIcon);
}

Ptr<EquipItem> EquipCompareItem::IsEquip(int id) { return EquipTipsUI::IsEquip(id); }

Row<EquipEquipConfig> EquipCompareItem::GetItem(int id) { return EquipTipsUI::GetItem(id); }

}  // namespace kelm
