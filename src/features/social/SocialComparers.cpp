#include "features/social/SocialComparers.h"

#include "features/social/SocialItem.h"

namespace kelm {
namespace {

// Below 0 when x's key is the greater, so that the greater goes first.
template <class T>
int Greater(const T& x, const T& y) {
  if (x == y) return 0;
  return x > y ? -1 : 1;
}

// Below 0 when only x holds, so that the holder goes first.
int First(bool x, bool y) { return x == y ? 0 : (x ? -1 : 1); }

}  // namespace

int SocialComatCmp::Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y) {
  if (const int order = First(x->online, y->online)) return order;
  if (const int order = Greater(x->latestTime(), y->latestTime())) return order;
  if (const int order = Greater(x->Intimacy(), y->Intimacy())) return order;
  if (const int order = Greater(x->level, y->level)) return order;
  return Greater(x->fightForce, y->fightForce);
}

int PresentCmp::Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y) {
  if (const int order = First(!x->present, !y->present)) return order;
  if (const int order = First(x->online, y->online)) return order;
  if (const int order = Greater(x->Intimacy(), y->Intimacy())) return order;
  return Greater(x->level, y->level);
}

int RecieveCmp::Compare(const Ptr<SocialItem>& x, const Ptr<SocialItem>& y) {
  return First(x->recieve == SocialRecieveType::CanRecieve, y->recieve == SocialRecieveType::CanRecieve);
}

}  // namespace kelm
