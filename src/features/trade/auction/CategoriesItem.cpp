/*
 * Draws one row of the category list in one of two looks, held by mode1 and mode2. BindData picks
 * the look from the category, hides the other, and takes the highlight from the buy view's static
 * choice at that moment, so a later change of choice shows only when the row is bound again.
 */
#include "features/trade/auction/CategoriesItem.h"

#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/trade/auction/AuctionBuyView.h"
#include "features/trade/auction/CategoriesData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

std::string NameOf(CategoriesType category) {
  const auto row = ConfigMgr::GetUiAuctionCategoriesUICfg(static_cast<int>(category));
  // A category without a row in the table gets an empty name.
  return row ? row->notesContent : "";
}

void Choose(const Ref<Node>& selected, const Ref<Node>& unselected, bool chosen) {
  selected->SetActive(chosen);
  unselected->SetActive(!chosen);
}

}  // namespace

COMPONENT(CategoriesItemMode2, Component, FIELDS(UnSelected, Selected, Txt));
COMPONENT(CategoriesItemMode1, CategoriesItemMode2, FIELDS(UpArrow, DownArrow));
COMPONENT(CategoriesItem, BaseItem, FIELDS(mode1, mode2));

void CategoriesItemMode1::DoOpen() { Choose(UpArrow, DownArrow, true); }
void CategoriesItemMode1::DoClose() { Choose(UpArrow, DownArrow, false); }

void CategoriesItemMode1::HideOpenAndClose() {
  UpArrow->SetActive(false);
  DownArrow->SetActive(false);
}

void CategoriesItemMode2::SetText(std::string_view text) { Txt->SetText(text); }
void CategoriesItemMode2::DoSelected() { Choose(Selected, UnSelected, true); }
void CategoriesItemMode2::DoUnSelected() { Choose(Selected, UnSelected, false); }
void CategoriesItemMode2::Show() { SetActive(true); }
void CategoriesItemMode2::Hide() { SetActive(false); }

void CategoriesItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const CategoriesType category = Cast<CategoriesType>(data);
  if (CategoriesData::IsMainCate(category)) {
    CurrentMode = 1;
    mode2->Hide();
    mode1->SetText(NameOf(category));
    // Each branch sets highlight and arrows completely, so a row bound again keeps nothing of its
    // earlier category. The hiding of both arrows must come after this, since DoOpen and DoClose
    // each switch one on.
    if (category == AuctionBuyView::CurrentMainCate) {
      mode1->DoSelected();
      mode1->DoOpen();
    } else {
      mode1->DoUnSelected();
      mode1->DoClose();
    }
    // These two open no list.
    if (category == CategoriesType::其他 || category == CategoriesType::我的关注) mode1->HideOpenAndClose();
    mode1->Show();
    return;
  }
  CurrentMode = 2;
  mode1->Hide();
  mode2->SetText(NameOf(category));
  if (category == AuctionBuyView::CurrentSubCate) {
    mode2->DoSelected();
  } else {
    mode2->DoUnSelected();
  }
  mode2->Show();
}

}  // namespace kelm
