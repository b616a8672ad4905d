/*
 * Builds the category tree once, in the constructor, and answers lookups and list rows from it.
 * _cateDict maps each main category to its subs, while MainCateData fixes the order of the rows.
 */
#include "features/trade/auction/CategoriesData.h"

#include <algorithm>

namespace kelm {
namespace {

constexpr std::array kMarkers{
    CategoriesType::WEAPONCOUNT,  CategoriesType::ARMORCOUNT,     CategoriesType::JEWELRYCOUNT,
    CategoriesType::POTIONCOUNT,  CategoriesType::AVOCATIONCOUNT, CategoriesType::MAKECOUNT,
    CategoriesType::DEVELOPCOUNT, CategoriesType::OTHERCOUNT,     CategoriesType::MINECOUNT,
};

bool IsMarker(CategoriesType category) { return std::ranges::find(kMarkers, category) != kMarkers.end(); }

}  // namespace

CategoriesData::CategoriesData() {
  for (const CategoriesType main : MainCateData) {
    List<CategoriesType> subs;
    // The walk relies on the enum's layout: a main category, its subs in consecutive values, then
    // a marker from kMarkers. A new group without a listed marker would run on into the next one.
    for (int value = static_cast<int>(main) + 1; !IsMarker(static_cast<CategoriesType>(value)); ++value) {
      subs.Add(static_cast<CategoriesType>(value));
    }
    _cateDict.Set(main, subs);
  }
}

CategoriesData& CategoriesData::Instance() { return Inst(); }

bool CategoriesData::IsMainCate(CategoriesType category) {
  return std::ranges::find(MainCateData, category) != MainCateData.end();
}

CategoriesType CategoriesData::FindMain(CategoriesType category) const {
  for (const auto& [main, subs] : _cateDict) {
    if (subs.Contains(category)) return main;
  }
  return CategoriesType::其他;
}

List<CategoriesType> CategoriesData::BuildCate(CategoriesType main) const {
  List<CategoriesType> rows;
  for (const CategoriesType category : MainCateData) {
    rows.Add(category);
    // Subs go directly below their main category. A value that is not a main category matches no
    // row, which leaves the collapsed list.
    if (category == main) rows.AddAll(_cateDict.GetOr(main));
  }
  return rows;
}

List<CategoriesType> CategoriesData::MainList() {
  List<CategoriesType> rows;
  rows.AddAll(MainCateData);
  return rows;
}

}  // namespace kelm
