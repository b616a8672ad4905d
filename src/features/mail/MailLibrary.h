// The mailbox, in the order the inbox shows it, and that order.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "features/mail/MailItem.h"

namespace kelm {

// Untaken attachments first among mails that carry one, unread before read unless both are plain mails, and the
// newer first where nothing else decides.
class MailItemCmp {
 public:
  // Below zero: x comes first; above: x comes after.
  int Compare(const MailItem& x, const MailItem& y) const;
  int operator()(const Ptr<MailItem>& x, const Ptr<MailItem>& y) const { return Compare(*x, *y); }
};

// Newest first.
class MailTimeCmp {
 public:
  int operator()(const Ptr<MailItem>& x, const Ptr<MailItem>& y) const;
};

class MailLibrary : public BaseCacheLibrary<MailItem> {
 public:
  // The inbox's order.
  void SortItem();

  // Nothing for an id the mailbox does not hold.
  Ptr<MailItem> Find(int32_t mailID) const;
  int IndexOf(int32_t mailID) const;
  void Remove(int32_t mailID);

 private:
  MailItemCmp mailCmp;
};

}  // namespace kelm
