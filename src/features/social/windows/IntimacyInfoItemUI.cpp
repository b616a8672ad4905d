/*
 * Draws one closeness band from an int key, which it looks up in the friendship table. A row
 * spanning 100 to 199 with an experience bonus of 5 reads 100~199 and 5%.
 */
#include "features/social/windows/IntimacyInfoItemUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Friendship.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgAttack = 100850;  // the caption before the attack bonus

}  // namespace

COMPONENT(IntimacyInfoItemUI, BaseItem, FIELDS(icon, value, expAdd, attriAdd));

void IntimacyInfoItemUI::BindData(const Any& data, int index) {
  const auto key = As<int>(data);
  if (const auto band = key ? ConfigMgr::GetFriendshipFriendshipCfg(*key) : nullptr) {
    UIUtility::SetCommonIcon(icon, band->icon);
    value->SetText(ToText(band->minIntimacy) + "~" + ToText(band->maxIntimacy));
    expAdd->SetText(ToText(band->expBuff) + "%");
    attriAdd->SetText(Utility::getMsgContentFromId(kMsgAttack) + ToText(band->attackBuff));
  }
  // The base step runs even when the key is missing or has no row; the labels then keep their
  // earlier text.
  BaseItem::BindData(data, index);
}

}  // namespace kelm
