/*
 * Orders the mailbox and finds mails by id. SortItem applies MailItemCmp, which weighs the
 * attachment, taken and read flags before the time; lookups compare ids, so they work in whatever
 * order the list was last left.
 */
#include "features/mail/MailLibrary.h"

namespace kelm {
namespace {

int ByTime(const MailItem& x, const MailItem& y) {
  // Compared, not subtracted, so that distant times cannot overflow. Times 200 and 100 give -1,
  // which puts the newer first.
  if (x.createTime == y.createTime) return 0;
  return x.createTime > y.createTime ? -1 : 1;
}

constexpr int kFirst = -1;
constexpr int kAfter = 1;

}  // namespace

int MailItemCmp::Compare(const MailItem& x, const MailItem& y) const {
  const bool xa = x.hasAttachment;
  const bool ya = y.hasAttachment;
  if (xa && ya) {
    // Taken outranks read: an untaken mail that was read goes before a taken one that was not.
    if (x.fetch && !y.fetch) return kAfter;
    if (!x.fetch && y.fetch) return kFirst;
    if (x.state && !y.state) return kAfter;
    if (!x.state && y.state) return kFirst;
  } else if (!xa && ya) {
    // An unread plain mail goes before one whose attachment is taken, even when that one is unread
    // too. The next branch mirrors this for swapped arguments.
    if (!x.state && y.fetch) return kFirst;
    if (x.state && !y.state) return kAfter;
    if (!x.state && y.state) return kFirst;
  } else if (xa && !ya) {
    if (x.fetch && !y.state) return kAfter;
    if (x.state && !y.state) return kAfter;
    if (!x.state && y.state) return kFirst;
  }
  return ByTime(x, y);
}

int MailTimeCmp::operator()(const Ptr<MailItem>& x, const Ptr<MailItem>& y) const { return ByTime(*x, *y); }

void MailLibrary::SortItem() { mList.Sort(mailCmp); }

Ptr<MailItem> MailLibrary::Find(int32_t mailID) const {
  return mList.Find([mailID](const Ptr<MailItem>& mail) { return mail->mailID == mailID; });
}

int MailLibrary::IndexOf(int32_t mailID) const {
  return mList.FindIndex([mailID](const Ptr<MailItem>& mail) { return mail->mailID == mailID; });
}

void MailLibrary::Remove(int32_t mailID) {
  if (const Ptr<MailItem> mail = Find(mailID)) mList.Remove(mail);
}

}  // namespace kelm
