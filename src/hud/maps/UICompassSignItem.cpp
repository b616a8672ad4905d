/*
 * Shows a compass record as a sign on the big map and, when tapped, asks CompassMgr to transport
 * to the index last bound.
 */
#include "hud/maps/UICompassSignItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mounts/compass/CompassItemData.h"
#include "features/mounts/compass/CompassMgr.h"
#include "hud/maps/OneMapUI.h"
#include "ui/framework/items/RomanNumeral.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(UICompassSignItem, BaseItem, FIELDS(num, bkg, curMap), HANDLERS(OnClick));

namespace {

constexpr char kMissingSprite[] = "icon_que";
// Higher numbers lie nearer.
constexpr float kDepthPerIndex = -0.01f;

}  // namespace

void UICompassSignItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto record = As<CompassItemData>(data);
  if (!record) return;
  if (record->index != index) {
    index = record->index;
    num->SetNum(index);
  }
  // The fixed record wins if both tests hold. These two kinds show a picture alone, so the numeral
  // is hidden, and it must be switched on again when the cell is bound to an ordinary record.
  if (record->IsFixed() || record->IsReborn()) {
    UIUtility::SetSprite(bkg, record->IsFixed() ? fixedSprite : rebornSprite, kMissingSprite);
    num->SetActive(false);
  } else {
    num->SetActive(true);
    bkg->SetSprite(spriteName[record->index == CompassMgr::Inst().curItemIndex ? 1 : 0]);
  }
  const Vec3 point = curMap->convertCrood(record->mapPosition);
  // The depth counts from the parent's z: sign 3 lies at that z minus 0.03.
  GetNode()->SetPosition({point.x, point.y, Parent()->Position().z + static_cast<float>(index) * kDepthPerIndex});
}

void UICompassSignItem::OnClick() { CompassMgr::Inst().TryTransport(index); }

}  // namespace kelm
