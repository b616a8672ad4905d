/*
 * Two stateless helpers over the window managers. One turns a slot's place and scale into a tip
 * request, the other wraps an item in the parameter that the equipment window is opened with.
 */
#include "features/equipment/pages/ForgeTips.h"

#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/equipment/windows/EquipUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {
namespace {

constexpr float kTipOffset = 56;

}  // namespace

void ForgeTips::ShowBeside(const Ref<BaseItemUi>& slot, const Ptr<BagItem>& item, const Ptr<ItemOpParam>& operations,
                           ETipsShowAlign align) {
  const Ref<Node> icon = slot->GetNode();
  const Vec3 scale = icon->WorldScale();
  // The item's type picks the kind of tip. The offset follows the slot's world scale, so a slot at
  // scale 0.5 asks for 28 units instead of 56. Slot and item must both be set, as they are read
  // without a check.
  TipsMgr::Inst().ShowTips(UIUtility::GetTipsTypeByItemType(static_cast<ProtoBuf::EPackageLabel>(item->type())),
                           icon->Position(), Vec3(kTipOffset * scale.x, kTipOffset * scale.y, 0), align, item,
                           operations);
}

void ForgeTips::OpenCompose(const Ptr<BagItem>& item) {
  const Ptr<EquipWinparam> param = New<EquipWinparam>();
  param->equipType = EEquipType::ECompose;
  param->bagItem = item;
  UIMgr::Inst().Open(WinID::Equip, param);
}

}  // namespace kelm
