#include "ui/framework/tips/TipsMgr.h"

#include "base/Checked.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Screen.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/windows/EquipUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

namespace {

constexpr int kSubTypeVoucher = 601;
// From the left and the top of the screen.
constexpr int kTrackerTipLeft = 300;
constexpr int kTrackerTipTop = 160;

std::optional<WinID> WindowOf(enumTipsType type) {
  switch (type) {
    case enumTipsType::ItemTips:
      return WinID::ItemTips;
    case enumTipsType::EquipTips:
      return WinID::EquiptTips;
    case enumTipsType::PetSkillTips:
      return WinID::PetSkillTips;
    case enumTipsType::BtnTips:
      return WinID::BtnTips;
    case enumTipsType::VoucherTips:
      return WinID::VoucherTips;
    case enumTipsType::ActivityTips:
      return WinID::ActivityTips;
    case enumTipsType::EmblemTips:
      return WinID::EmblemTips;
    default:
      return std::nullopt;
  }
}

enumTipsType KindOfItem(int itemID) {
  if (const auto item = ConfigMgr::GetItemItemCfg(itemID)) {
    return item->subType == kSubTypeVoucher ? enumTipsType::VoucherTips : enumTipsType::ItemTips;
  }
  return ConfigMgr::GetEquipEquipCfg(itemID) ? enumTipsType::EquipTips : enumTipsType::None;
}

bool CarriesGems(const EquipItem& piece) {
  if (piece.inlayList.IsEmpty()) return false;
  return piece.holy != 0 || piece.inlayList.Exists([](uint32_t gem) { return gem != 0; });
}

void OpenInlayPage(const Ptr<EquipItem>& piece) {
  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::EInlay;
  param->equipItem = piece;
  UIMgr::Inst().Open(WinID::Equip, param);
}

}  // namespace

void TipsMgr::ShowTips(enumTipsType type, Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& obj,
                       const Any& param) {
  if (itemTipsParam->mObj && itemTipsParam->mObj != obj) TipsRetn(itemTipsParam->mObj);
  itemTipsParam->mCenterPos = vCenterPos;
  itemTipsParam->mOffset = vOffset;
  itemTipsParam->mShowAlign = showAlign;
  itemTipsParam->mObj = obj;
  itemTipsParam->mParam = param;
  itemTipsParam->animation = false;
  winTypes.Add(type);
  if (const auto window = WindowOf(type)) UIMgr::Inst().Open(*window, itemTipsParam);
}

void TipsMgr::Close() {
  TipsRetn(itemTipsParam->mObj);
  // Taken first, since a window that closes may call this again.
  for (const enumTipsType type : std::exchange(winTypes, {})) {
    if (const auto window = WindowOf(type)) UIMgr::Inst().Close(*window);
  }
}

// A copy, in case a listener shows another tip.
void TipsMgr::TipsRetn(const Any& obj) { CloseItemRetn(Any(obj)); }

void TipsMgr::ShowTipsByTaskTracker(int itemID) {
  const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(itemID, 0, ItemBindType::OutBind);
  const enumTipsType kind = KindOfItem(itemID);
  if (kind == enumTipsType::None) return;
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Source};
  ShowTips(kind, GetPositionWithAnchor(), kZero, ETipsShowAlign::Auto, item, operations);
}

Vec3 TipsMgr::GetPositionWithAnchor() const {
  int width = GlobalSettings::GameWidth;
  int height = GlobalSettings::GameHeight;
  const float design = static_cast<float>(width) / height;
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  if (design > screen) {
    height = TruncateToInt(design / screen * height);
  } else {
    width = TruncateToInt(screen / design * width);
  }
  return {kTrackerTipLeft - width / 2, height / 2 - kTrackerTipTop, 0};
}

bool TipsMgr::IsSwithToInlay(const Ptr<BagItem>& bagItem, int msgCode) {
  const Ptr<EquipItem> piece = As<EquipItem>(bagItem);
  if (!piece || !CarriesGems(*piece)) return false;
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, msgCode, [piece](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) OpenInlayPage(piece);
  });
  return true;
}

}  // namespace kelm
