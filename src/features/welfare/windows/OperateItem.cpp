/*
 * Points the inherited tab logic at WelfareData's OperatePointDict, returned by reference so
 * changes reach it.
 */
#include "features/welfare/windows/OperateItem.h"

#include "engine/scene/Registration.h"
#include "features/welfare/WelfareData.h"

namespace kelm {

COMPONENT(OperateItem, WelfareItem);

Dict<int, bool>& OperateItem::Points() const { return WelfareData::Instance().OperatePointDict; }

}  // namespace kelm
