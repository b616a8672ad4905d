/*
 * Binding stores the material, lets the base slot show its item and then writes the count. The tip
 * reads the same stored material later, to tell whether the held pieces still fall short.
 */
#include "ui/widgets/materials/MaterialItemUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

// Gold needs no count beside it: the item that stands for gold, and gold as a currency.
constexpr int kGoldItem = 180111002;
constexpr int kGoldCurrency = 1;
// The tip keeps this far from the icon, in the icon's own scale.
constexpr float kTipOffset = 56;

}  // namespace

COMPONENT(MaterialItemUI, BaseItemUi);

std::string MaterialItemUI::CountText(const MaterialItem& material) {
  const TextType colour = material.isEnough() ? TextType::Condition : TextType::NoCondition;
  const int id = material.bagItem->id();
  if (id == kGoldItem || id == kGoldCurrency) return UIUtility::setTextColor(ToText(material.needCount), colour);
  // With 3 held and 5 needed this gives "3/5", and only the 3 is coloured.
  return UIUtility::setTextColor(ToText(material.bagItem->num), colour) + "/" + ToText(material.needCount);
}

void MaterialItemUI::BindData(const Any& data) {
  // Dropped first, so that a condition installed for the last material does not decide about the
  // next. An owner has to install it again after each binding.
  isShowTips = nullptr;
  materialItem = As<MaterialItem>(data);
  if (!materialItem || !materialItem->bagItem) {
    BaseItemUi::BindData(Any());
    if (numObj) numObj->SetText("");
    return;
  }
  // The count comes after the base has bound the item, so it has the last word on the text and
  // visibility of numObj.
  BaseItemUi::BindData(materialItem->bagItem);
  if (!numObj) return;
  numObj->SetActive(true);
  numObj->SetText(CountText(*materialItem));
}

void MaterialItemUI::ShowTip() {
  // With no condition installed the tip opens.
  if (isShowTips && !isShowTips()) return;
  const auto param = New<ItemOpParam>();
  param->opList = {ItemOpType::Op_Source};
  param->resource = materialItem && materialItem->bagItem && !materialItem->isEnough();
  const Vec3 scale = iconObj->GetNode()->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, iconObj->GetNode()->Position(),
                           {scale.x * kTipOffset, scale.y * kTipOffset, 0}, tipsShowAlign, mItem, param);
}

}  // namespace kelm
