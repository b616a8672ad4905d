/*
 * Stores an assigned ID, while CopyFrom leaves the target item unchanged.
 */
#include "features/bag/BagItem.h"

namespace kelm {

void BagItem::set_id(int id) { ID = id; }
int BagItem::Vocation() const { return 0; }
void BagItem::CopyFrom(const BagItem&) {}

}  // namespace kelm
