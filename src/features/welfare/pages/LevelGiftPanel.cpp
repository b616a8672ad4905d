/*
 * Lists the level gifts and claims them through WelfareData. The panel hands the ordered gifts to
 * the list, and each row then chooses between received, ready to claim and not yet reached.
 * Claiming changes nothing in the row itself; its look follows the data at the next binding.
 */
#include "features/welfare/pages/LevelGiftPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "protocol/Welfare.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(LevelGiftItem, BaseItem, FIELDS(LNum, BGet, Got, Line, ImgR));
COMPONENT(LevelGiftPanel, SBasePanel, FIELDS(LI));

void LevelGiftItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto gift = As<ProtoBuf::WelfareItemInfo>(data);
  if (!gift) return;
  ImgR->SetActive(false);
  ConditionId = static_cast<int>(gift->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  // The lower bound of the config row serves as the gift's level, on the label and in tracking;
  // without a row it is 0.
  mLevel = row ? row->downNu : 0;
  LNum->SetText(ToText(mLevel));
  Line->Init(row ? row->jiangLi : 0);

  // Removed before the early return below, so a row bound again to a received gift keeps no claim.
  BGet->clicked -= {this, &LevelGiftItem::GetEvent};
  Got->SetActive(gift->is_receive_reward());
  BGet->GetNode()->SetActive(!gift->is_receive_reward());
  if (gift->is_receive_reward()) return;
  // An unreached gift keeps its button in view, but it can't be pressed and has no handler.
  UIUtility::SetPressable(BGet, gift->is_finish());
  if (gift->is_finish()) BGet->clicked += {this, &LevelGiftItem::GetEvent};
}

void LevelGiftItem::GetEvent() {
  const auto& data = WelfareData::Instance().LevelGiftData;
  WelfareData::Instance().GetOperateWelfareGiftReq(data ? data->act_info().act_info().act_id() : 0, ConditionId);
  WelfarePages::Track("WefareAnnouncement/LevelPack/" + std::to_string(mLevel));
}

// Selection changes nothing in a row's look.
void LevelGiftItem::SetSelected() {}
void LevelGiftItem::SetUnSelected() {}

void LevelGiftPanel::InitComponent() {
  const auto gifts = WelfareData::Instance().GetLevelGiftData();
  LI->m_selIndexRes -= {this, &LevelGiftPanel::ListEvent};
  LI->m_selIndexRes += {this, &LevelGiftPanel::ListEvent};
  LI->selIndex = 0;
  // Without data an empty list is bound, which leaves no earlier gifts on show.
  LI->BindData(WelfarePages::InShownOrder(gifts ? *gifts : List<ProtoBuf::WelfareItemInfo>(), shownOrder));
  LI->Show();
}

void LevelGiftPanel::ListEvent() {}

}  // namespace kelm
