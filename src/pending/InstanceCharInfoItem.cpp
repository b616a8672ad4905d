/*
 * Six overloads take different records, and the argument's type alone picks one. Each drops its
 * record, so the item's fields do not change.
 */
#include "features/instances/InstanceCharInfoItem.h"

namespace kelm {

void InstanceCharInfoItem::InitNetData(const DupCharProto&) {}
void InstanceCharInfoItem::InitNetData(const CharFacadeProto&) {}
void InstanceCharInfoItem::InitNetData(const DupCharLevProto&) {}
void InstanceCharInfoItem::InitNetData(const DupCharHpProto&) {}
void InstanceCharInfoItem::InitNetData(const DupCharDieProto&) {}
void InstanceCharInfoItem::InitNetData(const DupCharOnlineProto&) {}

}  // namespace kelm
