/*
 * Shows an item with its function text, its quality and the funds it carries, and reports a
 * content height that follows the info block. Open stores the parameter and the item before the
 * base class opens the tip, since ShowData reads the item.
 */
#include "features/equipment/tips/VoucherItemTipsUI.h"

#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

namespace {

constexpr float kInfoMargin = 20;
constexpr float kLeastContent = 420;
constexpr float kBottomMargin = 10;

}  // namespace

COMPONENT(VoucherItemTipsUI, BaseTipsUi,
          FIELDS(nameTxt, descTxt, funcTxt, fundTxt, icon, qualityBorder, qualityBg, tradeObj, itemInfo));

bool VoucherItemTipsUI::UnInit() { return true; }

void VoucherItemTipsUI::Open(const Ptr<IWinParam>& winParam) {
  tipParam = Cast<ItemTipsParam>(winParam);
  bagItem = As<BagItem>(tipParam->mObj);
  BaseTipsUi::Open(winParam);
}

void VoucherItemTipsUI::ShowData() {
  const Ptr<BagItem> item = bagItem;
  // Only a BagCommonItem has a config row and funds. For other items the function text is empty,
  // the funds read 0 and the trade mark is hidden.
  const auto common = As<BagCommonItem>(item);
  const auto row = common ? common->itemConfig() : nullptr;
  tradeObj->SetActive(row && row->tradeControl == 1);
  descTxt->SetText(item->desc());
  funcTxt->SetText(row ? row->descFunction : "");
  fundTxt->SetText(std::to_string(common ? common->Fund() : 0));
  nameTxt->SetText(UIUtility::HandlerQuilityTxt(item->Quality(), item->name()));
  qualityBorder->SetSprite(UIUtility::GetQuilityBorder(item->Quality()));
  UIUtility::SetItemIcon(icon, item->icon());
  qualityBg->SetSprite(UIUtility::GetQualityBg(item->Quality()));
  BaseTipsUi::ShowData();
}

float VoucherItemTipsUI::ContentHeight(float infoHeight) {
  // The least height applies before the bottom margin is added: an info block of 300 gives 420 +
  // 10 = 430, one of 500 gives 520 + 10 = 530.
  return std::max(infoHeight + kInfoMargin, kLeastContent) + kBottomMargin;
}

void VoucherItemTipsUI::AdjustPosition() {
  mContentSize = ContentHeight(UIUtility::GetRendererBoundsInChildren(itemInfo).size.y);
}

float VoucherItemTipsUI::GetContentSize() {
  // The height is measured anew on each call, so it fits the texts that are set at that moment.
  AdjustPosition();
  return mContentSize;
}

}  // namespace kelm
