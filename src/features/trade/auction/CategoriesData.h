// The category tree of the auction's buy side: the nine main categories in display order, each with the
// sub-categories that follow it in CategoriesType up to its group's marker.
#pragma once

#include <array>

#include "base/Dict.h"
#include "base/List.h"
#include "core/ISingleton.h"
#include "features/trade/auction/AuctionHouseData.h"

namespace kelm {

class CategoriesData : public ISingleton<CategoriesData> {
 public:
  static constexpr std::array<CategoriesType, 9> MainCateData{
      CategoriesType::武器, CategoriesType::防具, CategoriesType::首饰, CategoriesType::药水,     CategoriesType::副业,
      CategoriesType::打造, CategoriesType::养成, CategoriesType::其他, CategoriesType::我的关注,
  };

  CategoriesData();
  static CategoriesData& Instance();

  static bool IsMainCate(CategoriesType category);
  // The main category whose subs hold it; `其他` for a main category itself, for NONE and for anything else.
  CategoriesType FindMain(CategoriesType category) const;
  // The rows of the category list with that main category opened under it.
  List<CategoriesType> BuildCate(CategoriesType main) const;
  // The collapsed list.
  static List<CategoriesType> MainList();

 private:
  Dict<CategoriesType, List<CategoriesType>> _cateDict;
};

}  // namespace kelm
