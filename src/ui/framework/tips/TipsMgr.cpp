/*
 * Fills one shared parameter for each tip and opens the window that belongs to the tip's kind.
 * Each kind shown is noted in winTypes, and Close works through that list. When a tip for another
 * object takes over, or all are closed, CloseItemRetn is raised with the object that was described
 * until then.
 */
#include "ui/framework/tips/TipsMgr.h"

#include "base/Checked.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Screen.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

namespace {

constexpr int kSubTypeVoucher = 601;
// From the left and the top of the screen.
constexpr int kTrackerTipLeft = 300;
constexpr int kTrackerTipTop = 160;

// Kinds that are not listed, such as SpecialEquipTips, have no window here. ShowTips still notes
// them, but opens nothing.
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

// The item table is asked first, so an id found there is never looked up as equipment. An id in
// neither table gives None, and the task tracker then shows no tip.
enumTipsType KindOfItem(int itemID) {
  if (const auto item = ConfigMgr::GetItemItemCfg(itemID)) {
    return item->subType == kSubTypeVoucher ? enumTipsType::VoucherTips : enumTipsType::ItemTips;
  }
  return ConfigMgr::GetEquipEquipCfg(itemID) ? enumTipsType::EquipTips : enumTipsType::None;
}

TipsMgr::InlayOffer inlayOffer = nullptr;

}  // namespace

void TipsMgr::ShowTips(enumTipsType type, Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& obj,
                       const Any& param) {
  // This must come before mObj is overwritten, or the old object could no longer be named. Showing
  // the same object again raises no signal.
  if (itemTipsParam->mObj && itemTipsParam->mObj != obj) TipsRetn(itemTipsParam->mObj);
  itemTipsParam->mCenterPos = vCenterPos;
  itemTipsParam->mOffset = vOffset;
  itemTipsParam->mShowAlign = showAlign;
  itemTipsParam->mObj = obj;
  itemTipsParam->mParam = param;
  // The parameter is reused, so a flag set by an earlier tip would otherwise carry over.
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

void TipsMgr::ShowTipsByTaskTracker(int itemID, const Any& item) {
  const enumTipsType kind = KindOfItem(itemID);
  if (kind == enumTipsType::None) return;
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Source};
  ShowTips(kind, GetPositionWithAnchor(), kZero, ETipsShowAlign::Auto, item, operations);
}

Vec3 TipsMgr::GetPositionWithAnchor() const {
  int width = GlobalSettings::GameWidth;
  int height = GlobalSettings::GameHeight;
  // The design area is enlarged in one direction until it has the screen's proportions. A design
  // of 1000 by 500 on a square screen becomes 1000 by 1000; on a screen four times as wide as high
  // it becomes 2000 by 500.
  const float design = static_cast<float>(width) / height;
  const float screen = static_cast<float>(Screen::Width()) / Screen::Height();
  if (design > screen) {
    height = TruncateToInt(design / screen * height);
  } else {
    width = TruncateToInt(screen / design * width);
  }
  // The origin is the middle of the screen and y grows upwards. An area of 1000 by 1000 gives
  // (-200, 340).
  return {kTrackerTipLeft - width / 2, height / 2 - kTrackerTipTop, 0};
}

bool TipsMgr::IsSwithToInlay(const Ptr<BagItem>& bagItem, int msgCode) {
  return inlayOffer && inlayOffer(bagItem, msgCode);
}

// There is one offer at a time: a later call replaces it, and null takes it away.
void TipsMgr::OfferInlayBy(InlayOffer offer) { inlayOffer = offer; }

}  // namespace kelm
