/*
 * Binds one reward config row to a list cell, filling its condition text and passing its reward
 * box to the CommonRewardLine.
 */
#include "features/welfare/windows/CommonOperateItem.h"

#include "base/Format.h"
#include "config/tables/Operate.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CommonOperateItem, BaseItem, FIELDS(LDes, Line));

void CommonOperateItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = As<OperateJiangliConfig>(data);
  // Data of another type leaves the description and rewards as they were.
  if (!row) return;
  // The lower bound is the first argument, the upper the second.
  LDes->SetText(Utility::getContentFromString(row->tiaoJian, ToText(row->downNu), ToText(row->upNu)));
  Line->Init(row->jiangLi);
}

void CommonOperateItem::SetSelected() {}
void CommonOperateItem::SetUnSelected() {}

}  // namespace kelm
