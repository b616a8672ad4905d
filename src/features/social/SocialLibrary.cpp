/*
 * Searches, prunes and sorts a list of relation entries by player id. The lookups are linear and
 * share one test.
 */
#include "features/social/SocialLibrary.h"

#include "features/social/SocialComparers.h"

namespace kelm {
namespace {

auto HasId(uint64_t id) {
  // Null entries never match, so the searches and removals pass over them.
  return [id](const Ptr<SocialItem>& entry) { return entry && entry->actorID == id; };
}

}  // namespace

Ptr<SocialItem> SocialLibrary::GetItemById(uint64_t id) const { return mList.Find(HasId(id)); }

bool SocialLibrary::Contains(uint64_t id) const { return mList.Exists(HasId(id)); }

bool SocialLibrary::RemoveById(uint64_t id) {
  const int index = mList.FindIndex(HasId(id));
  if (index < 0) return false;
  mList.RemoveAt(index);
  return true;
}

bool SocialLibrary::RemoveAllById(uint64_t id) { return mList.RemoveIf(HasId(id)) > 0; }

void SocialLibrary::RemoveByIndex(int index) {
  if (index >= 0 && index < mList.Count()) mList.RemoveAt(index);
}

void SocialLibrary::ClearRoomInvite() {
  for (const auto& entry : mList) {
    if (entry) entry->isRoomInvited = false;
  }
}

void SocialLibrary::SortOrder() {
  // Reversing changes the order in which equal entries reach the sort, so two calls in a row need
  // not start from the same sequence.
  mList.Reverse();
  mList.Sort(&SocialComatCmp::Compare);
}

void SocialLibrary::SortPresentOrder() {
  mList.Reverse();
  mList.Sort(&PresentCmp::Compare);
}

void SocialLibrary::SortReceiveOrder() {
  mList.Reverse();
  mList.Sort(&RecieveCmp::Compare);
}

}  // namespace kelm
