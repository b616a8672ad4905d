/*
 * Finds pages and offers by walking the pages in list order; an offer lookup passes the question
 * to each page's own library and stops at the first hit.
 */
#include "features/trade/MallPageDataLibrary.h"

namespace kelm {

// The new page joins the list with id 0, so GetItemByID finds it by type only after its id is set.
Ptr<MallPageInfoItem> MallPageDataLibrary::NewItemToEnd() {
  auto page = New<MallPageInfoItem>();
  AddItem(page);
  return page;
}

Ptr<MallPageInfoItem> MallPageDataLibrary::GetItemByID(int mallType) const {
  for (const auto& page : mList) {
    if (page->id == mallType) return page;
  }
  return nullptr;
}

Ptr<MallInfoItem> MallPageDataLibrary::GetItemInfoByMallID(int mallId) const {
  for (const auto& page : mList) {
    if (auto offer = page->mallLib->GetItemByID(mallId)) return offer;
  }
  return nullptr;
}

Ptr<MallInfoItem> MallPageDataLibrary::GetItemInfoByItemID(int itemId) const {
  for (const auto& page : mList) {
    if (auto offer = page->mallLib->GetMallItemByItemID(itemId)) return offer;
  }
  return nullptr;
}

}  // namespace kelm
