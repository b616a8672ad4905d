/*
 * Shows one row of the box list from the box key it is bound to. The mark follows
 * CloudTrainReward::CurrentKey and not the list's selection, so the three selection overrides do
 * nothing and a click does not move it.
 */
#include "features/guild/windows/cloud/CloudTrainRewardItem.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/windows/cloud/CloudTrainReward.h"
#include "features/welfare/WelfareData.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CloudTrainRewardItem, BaseItem, FIELDS(ImgSelected, LLevel, LScore, BItem));

void CloudTrainRewardItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const int key = Data<int>();
  const auto box = ConfigMgr::GetGuildDungeonboxCfg(key);
  LLevel->SetText(box ? ToText(box->level) : std::string());
  // A box from 0 to 500 reads "0-500"; a key without a config row leaves both labels empty.
  LScore->SetText(box ? Format("{0}-{1}", box->min_score, box->max_score) : std::string());
  if (box) WelfareData::Instance().BuildBaseItem(box->box_id, BItem);
  ImgSelected->SetActive(key == CloudTrainReward::CurrentKey);
}

void CloudTrainRewardItem::SetSelected() {}

void CloudTrainRewardItem::SetUnSelected() {}

void CloudTrainRewardItem::ClickSelItem() {}

}  // namespace kelm
