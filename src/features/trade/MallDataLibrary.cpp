/*
 * Looks up the offers of a mall page by walking mList from the front, by offer id or by item id,
 * so the earliest match wins.
 */
#include "features/trade/MallDataLibrary.h"

namespace kelm {

Ptr<MallInfoItem> MallDataLibrary::NewItemToEnd() {
  auto offer = New<MallInfoItem>();
  AddItem(offer);
  return offer;
}

Ptr<MallInfoItem> MallDataLibrary::GetItemByID(int mallId) const {
  for (const auto& offer : mList) {
    if (offer->id == mallId) return offer;
  }
  return nullptr;
}

Ptr<MallInfoItem> MallDataLibrary::GetMallItemByItemID(int itemId) const {
  // Relies on GetItemAtIndex to turn the -1 of an absent item into nothing.
  return GetItemAtIndex(GetMallItemIndexByItemID(itemId));
}

int MallDataLibrary::GetMallItemIndexByItemID(int itemId) const {
  for (int i = 0; i < mList.Count(); ++i) {
    if (mList[i]->itemID() == itemId) return i;
  }
  return -1;
}

}  // namespace kelm
