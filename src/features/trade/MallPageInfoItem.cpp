/*
 * Joins a mall-type row with a library of offers; the getters read the row on each call, so a row
 * must be set, by InitConfigData or Copy, before they are used.
 */
#include "features/trade/MallPageInfoItem.h"

#include "config/tables/Mall.h"
#include "features/trade/MallInfoItem.h"

namespace kelm {

void MallPageInfoItem::InitConfigData(const Row<MallMalltypeConfig>& row) {
  config = row;
  id = row->id;
}

// The library is shared, not duplicated: an offer added through either page afterwards shows in
// both. A title set by a window stays behind.
void MallPageInfoItem::Copy(const Ptr<MallPageInfoItem>& source) {
  id = source->id;
  config = source->config;
  mallLib->ClearAll();
  mallLib = source->mallLib;
}

std::string MallPageInfoItem::icon() const { return config->res; }
int MallPageInfoItem::groupType() const { return config->groupType; }
int MallPageInfoItem::priority() const { return config->priority; }
std::string MallPageInfoItem::groupParam() const { return config->groupParam; }

std::string MallPageInfoItem::TitleName() {
  if (!title || title->empty()) title = config->title;
  return *title;
}

void MallPageInfoItem::set_TitleName(std::string value) { title = std::move(value); }

Ptr<MallDataLibrary> MallPageInfoItem::OpenOffers() const {
  auto open = New<MallDataLibrary>();
  for (const auto& offer : *mallLib) {
    // Only 1 hides an offer; one marked 2 stays listed.
    if (offer->isClose != 1) open->AddItem(offer);
  }
  return open;
}

}  // namespace kelm
