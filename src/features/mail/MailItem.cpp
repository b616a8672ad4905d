/*
 * Makes the attachment list on demand; code that reads the item field directly must still allow
 * for null.
 */
#include "features/mail/MailItem.h"

#include "features/bag/BagItem.h"

namespace kelm {

List<Ptr<BagItem>>& MailItem::Items() {
  if (!item) item = New<List<Ptr<BagItem>>>();
  return *item;
}

}  // namespace kelm
