/*
 * Fills an item cell from a BagItem and opens the tip that suits the item. BindData stores the
 * item in mItem and switches the widgets on or off, then ShowItem writes to those that the
 * template has. A touch goes through ShowTip to ShowTips, which reads the same mItem to choose the
 * kind of tip and its operations.
 */
#include "ui/framework/items/BaseItemUi.h"

#include "config/tables/Item.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/equipment/LockedBagItem.h"
#include "features/trade/TradeRoadMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr int kSampleItem = 900001;
constexpr std::string_view kBindMarkSprite = "beibao_suoding";
constexpr float kBindMarkScale = 0.3f;
constexpr float kBindMarkOffset = -34;

// Coins are one item, counted in copper: its cell shows the largest coin that counts the amount exactly, so that 500
// copper reads 5 on a silver coin, never 500 on a gold one.
constexpr int kCoinItem = 180111002;
constexpr int kCopperInSilver = static_cast<int>(UIUtility::kCopperInSilver);
constexpr int kCopperInGold = static_cast<int>(UIUtility::kCopperInGold);

// The sprite and the number belong together: ShowItem takes the icon and ShowCount the count, both
// from the same amount of copper.
struct CoinFace {
  std::string_view icon;
  int count;
};

CoinFace FaceOf(int copper) {
  // Zero leaves no remainder for any coin, so it is kept out of both tests and reads 0 on copper.
  // An amount with a remainder stays whole: 501 reads 501 on copper.
  if (copper != 0 && copper % kCopperInGold == 0) return {"coin_gold", copper / kCopperInGold};
  if (copper != 0 && copper % kCopperInSilver == 0) return {"coin_silver", copper / kCopperInSilver};
  return {"coin_copper", copper};
}

bool IsTradeGood(const Ptr<BagItem>& item) {
  // The cast gives null for any other kind of BagItem, so the config is read only where there is
  // one.
  const auto common = As<BagCommonItem>(item);
  return common && common->itemConfig()->functionType == TradeRoadMgr::ItemType;
}

Ref<Node> MakeBindMark(const Sprite& icon) {
  const Ref<Node> node = Node::Create("bindObj", icon.GetNode());
  const Ref<Sprite> mark = node->AddComponent<PlainSprite>();
  // The mark follows the size of the icon sprite: at an icon scale of 2 it is scaled by 0.6 and
  // moved by -68 on both axes.
  const float scale = icon.Scale().x;
  UIUtility::SetCommonIcon(mark, kBindMarkSprite);
  mark->SetScale(Vec2(kBindMarkScale * scale));
  node->SetLocalPosition({Vec2(kBindMarkOffset * scale), -0.5f});
  return node;
}

}  // namespace

COMPONENT(BaseItemUi, CommonItemUi, FIELDS(fixedShow, fixedOffset, numAddTxt, isOneNumShow, isNumShowRed, showTip),
          OPTIONAL(levelObj, qualityObj, nameObj, numObj, descObj, m_WillDressIcon, vocationObj, bindObj));

void BaseItemUi::BindData(const Any& data) {
  // A cell is reused for another item, which may well be usable.
  SetMaskRed(false);
  CommonItemUi::BindData(data);
  mItem = As<BagItem>(data);
  // A LockedBagItem is drawn as an empty slot, though mItem still holds it.
  const bool filled = mItem && !As<LockedBagItem>(mItem);
  ShowWidgets(filled);
  if (filled) ShowItem();
}

// Has to run before ShowItem, which hides the count, the vocation and the bind mark again where
// the item calls for it. The other way round, this would switch them back on.
void BaseItemUi::ShowWidgets(bool show) {
  const Ref<Component> widgets[] = {levelObj, nameObj, numObj, descObj, iconObj, qualityObj, vocationObj};
  for (const Ref<Component>& widget : widgets) _tools::SetActive(widget, show);
  _tools::SetActive(bindObj, show);
}

void BaseItemUi::ShowItem() {
  if (levelObj) levelObj->SetText(std::to_string(mItem->level()));
  if (nameObj) nameObj->SetText(UIUtility::HandlerQuilityTxt(mItem->Quality(), mItem->name()));
  if (numObj) ShowCount();
  if (descObj) descObj->SetText(UIUtility::changeEnterString(mItem->desc()));
  if (iconObj) UIUtility::SetItemIcon(iconObj, mItem->id() == kCoinItem ? FaceOf(mItem->num).icon : mItem->icon());
  if (qualityObj) UIUtility::SetCommonIcon(qualityObj, UIUtility::GetQuilityBorder(mItem->Quality()));
  if (vocationObj) {
    const int vocation = mItem->Vocation();
    // Vocation 0 has no icon to look up, so the widget is hidden instead.
    vocationObj->SetActive(vocation != 0);
    if (vocation != 0) UIUtility::SetCommonIcon(vocationObj, UIUtility::GetIconByRoleVocation(vocation));
  }
  ShowBindMark();
}

void BaseItemUi::ShowCount() {
  // Coins are counted by their face, so 500 copper gives 5 here. The red test below uses the raw
  // amount, and the colour is put on before numAddTxt is joined, which leaves that prefix
  // uncoloured.
  const int num = mItem->id() == kCoinItem ? FaceOf(mItem->num).count : mItem->num;
  numObj->SetActive(isOneNumShow || num > 1);
  std::string count = std::to_string(num);
  if (isNumShowRed && mItem->num < 1) count = UIUtility::setTextColor(count, TextType::NoCondition);
  numObj->SetText(numAddTxt + count);
}

void BaseItemUi::ShowBindMark() {
  // A template without a mark gets one at the first filled binding, and later bindings only switch
  // it on or off. With no icon to hang it on, none is made.
  if (!bindObj && iconObj) bindObj = MakeBindMark(*iconObj);
  _tools::SetActive(bindObj, mItem->bind);
}

void BaseItemUi::SetMaskRed(bool show) {
  if (m_WillDressIcon) {
    m_WillDressIcon->SetActive(show);
  } else if (iconObj) {
    iconObj->SetColor(show ? kRed : kWhite);
  }
}

void BaseItemUi::ShowTip() {
  if (fixedShow) {
    // Measured from the container and not from the cell, so all cells of a list open their tips at
    // the same place. This needs a cell that sits in a container.
    ShowTips(m_Container->GetNode()->Position(), {fixedOffset, 0}, tipsShowAlign, PlainOpParam());
  } else {
    CommonItemUi::ShowTip();
  }
}

Any BaseItemUi::GetOpParam() { return PlainOpParam(); }

// Three sources, the strongest last: GetOpParam, the container's item callback, then
// ExtendCallBack. The container's callback is called even when ExtendCallBack replaces its result.
Any BaseItemUi::ChooseOpParam() {
  Any param = m_Container ? m_Container->m_ItemCallback(mItem, m_Index) : Any();
  if (!param) param = GetOpParam();
  return ExtendCallBack ? ExtendCallBack() : param;
}

// The alignment and operations passed in are not used: tipsShowAlign and ChooseOpParam decide
// them, whichever way the tip was opened.
void BaseItemUi::ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign, const Any&) {
  if (!mItem || !showTip) return;
  Any param = ChooseOpParam();
  enumTipsType kind = UIUtility::GetTipsTypeByItemType(static_cast<ProtoBuf::EPackageLabel>(mItem->type()));
  if (IsTradeGood(mItem)) {
    // Trade goods offer no operations, whatever was chosen above. A parameter of another type, or
    // an empty one, is replaced first so that there is a list to clear.
    if (!As<ItemOpParam>(param)) param = New<ItemOpParam>();
    As<ItemOpParam>(param)->opList.Clear();
    kind = enumTipsType::VoucherTips;
  }
  TipsMgr::Inst().ShowTips(kind, vCenterPos, vOffset, tipsShowAlign, mItem, param);
}

void BaseItemUi::Test() {
  // Only mItem changes. The widgets keep showing what was bound before.
  mItem = New<BagCommonItem>();
  mItem->set_id(kSampleItem);
}

}  // namespace kelm
