// The received invitations of one kind. The chat box asks each kind whether any is still pending, without knowing the
// kinds; each kind keeps its own records in a BaseInviteLibrary.
#pragma once

#include <concepts>

#include "core/collections/BaseCacheLibrary.h"
#include "features/shared/invites/InviteItem.h"

namespace kelm {

class InviteLibrary {
 public:
  virtual ~InviteLibrary() = default;
  // Returns the expired invitations to the pool; answers whether there were any.
  virtual bool ClearOutTimeItem() = 0;
  virtual int Count() const = 0;
};

template <std::derived_from<InviteItem> T>
class BaseInviteLibrary : public BaseCacheLibrary<T>, public InviteLibrary {
 public:
  using BaseCacheLibrary<T>::mList;

  bool ClearOutTimeItem() override {
    bool removed = false;
    for (int i = mList.Count() - 1; i >= 0; --i) {
      const Ptr<T> item = mList[i];
      if (!item->isOutTime()) continue;
      this->RemoveToCache(item);
      removed = true;
    }
    return removed;
  }
  int Count() const override { return this->GetItemCount(); }
};

}  // namespace kelm
