#include "ui/widgets/lists/ListItemContainer.h"

#include "base/Checked.h"
#include "core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/parts/ScrollPointUI.h"

namespace kelm {
namespace {

constexpr float kLowerMaskGap = 2;
// A view at rest on a page is a rounding error away from it, which must not count as part of another page.
constexpr float kPageTolerance = 0.001f;

}  // namespace

COMPONENT(ListItemContainer, GridItemContainer, FIELDS(bkgPadding, isAutoPlace, rowItemCount),
          OPTIONAL(noContentObj, leftBtn, rightBtn, scrollPoint, bkg));

void ListItemContainer::OnCreated() {
  GridItemContainer::OnCreated();
  const Ref<sp2dUIGridView> view = gridView();
  if (leftBtn || scrollPoint) view->OnScroll += {this, &ListItemContainer::ScrollViewDidScroll};
  if (leftBtn) {
    leftBtn->clicked += {this, &ListItemContainer::leftBtnClick};
    view->OnItemRelease += {this, &ListItemContainer::OnItemReleaseRet};
  } else if (scrollPoint) {
    view->paged = true;
  }
  if (rightBtn) {
    rightBtn->clicked += {this, &ListItemContainer::rightBtnClick};
    ScrollViewDidScroll();
  }
  if (!isAutoPlace && view->IsVertical()) Log::Error("isAutoPlace==false and YAxis cant both exist");
  SetScrollbarLength();
  SetBkgLength();
}

void ListItemContainer::Show() {
  const int perPage = maxPerLine * rowItemCount;
  if (!isAutoPlace && perPage != 0 && Remainder(m_ItemDatas.Count(), perPage) != 0) {
    Log::Error("A paged list needs whole pages of entries");
  }
  isFirstClickEnter = true;
  ++shownTimes;
  if (noContentObj) noContentObj->SetActive(m_ItemDatas.IsEmpty());
  if (HasData()) {
    ShowGrid();
  } else if (scrollPoint) {
    scrollPoint->SetPageCount(0);
  }
  SetScrollbarLength();
}

void ListItemContainer::ShowGrid() {
  const Ref<sp2dUIGridView> view = gridView();
  const ScrollPlace before = PrepareGrid();
  if (view->IsVertical()) {
    view->newLineIndex = newLineIndex;
    view->maxNumber = maxNumber;
  }
  view->cellDelegate = {this, &ListItemContainer::GridCellForIndex};
  view->cellClickedDelegate += {this, &ListItemContainer::cellClickedDelegate};
  view->ReloadData();

  if (isScrollToEnd) {
    view->SetContentOffsetInDuration(Vec2(view->ScrollRange()), sp2dUIPageView::kGlideSeconds);
  } else {
    if (selIndex != kNone) {
      ScrollToSelIndex();
    } else {
      page = 0;
      if (isReset && leftBtn) view->SetCurrentPage(0, false);
    }
    RestoreScroll(before);
    ScrollViewDidScroll();
  }
  if (scrollPoint) {
    scrollPoint->SetPageCount(view->MaxPage());
    scrollPoint->Show(selIndex != kNone && !view->paged ? selIndex : view->CurrentPage());
  }
  selIndex = kNone;
}

Ref<sp2dUIGridViewCell> ListItemContainer::GridCellForIndex(const Ref<sp2dUIGridView>& view, int row, int col) {
  const int index = ItemAt(row, col);
  if (!m_ItemDatas.HasIndex(index)) return nullptr;
  const Ref<sp2dUIGridViewCell> cell = view->TakeCell();
  if (!cell) return nullptr;
  const Ref<BaseItem> item = Cast<BaseItem>(cell);
  NameCell(*item, index);
  BindCell(item, m_ItemDatas[index], index);
  if (item) Guarded("list cell", [&] { SelItem(item, index); });
  return cell;
}

int ListItemContainer::ItemAt(int row, int col) const {
  if (isAutoPlace) return IndexAt(row, col);
  const Ref<sp2dUIGridView> view = gridView();
  if (view->IsVertical()) return 0;
  const int pageIndex = Divide(col, rowItemCount);
  return Remainder(col, rowItemCount) + rowItemCount * (row + view->numberOfRows * pageIndex);
}

sp2dUIGridPos ListItemContainer::PositionOf(int index) const {
  const Ref<sp2dUIGridView> view = gridView();
  const int rows = view->numberOfRows;
  const int cols = view->numberOfCols;
  if (index < 0 || rows < 1 || cols < 1) return {};
  if (view->IsVertical()) return isAutoPlace ? sp2dUIGridPos{index / cols, index % cols} : sp2dUIGridPos{0, 0};
  if (isAutoPlace) return {index % rows, index / rows};
  const int pageIndex = Divide(index, rows * rowItemCount);
  const int onPage = Remainder(index, rows * rowItemCount);
  return {onPage / rowItemCount, onPage % rowItemCount + rowItemCount * pageIndex};
}

Ref<BaseItem> ListItemContainer::getBaseItem(int index) {
  const sp2dUIGridPos position = PositionOf(index);
  const Ref<BaseItem> cell = As<BaseItem>(gridView()->GridCellAtPosition(position.row, position.col));
  if (!cell) Log::Info("GridViewItemContainer dont support get hide Item");
  return cell;
}

List<Ref<BaseItem>> ListItemContainer::GetAllShow() const {
  List<Ref<BaseItem>> shown;
  for (const auto& cell : gridView()->CellsUsed()) shown.Add(As<BaseItem>(cell));
  return shown;
}

// Selection.

void ListItemContainer::SelItem(const Ref<BaseItem>& baseItem, int index) {
  if (clickSelIndex == kNone) return;
  if (index != clickSelIndex) {
    baseItem->SetUnSelected();
  } else if (std::exchange(isFirstClickEnter, false)) {
    baseItem->FirstSelectItem();
  } else {
    baseItem->SetSelected();
  }
}

void ListItemContainer::cellClickedDelegate(const Ref<sp2dUIGridView>& /*view*/, const Ref<sp2dUIGridViewCell>& cell) {
  isFirstClickEnter = false;
  ClickSelItem(cell);
}

void ListItemContainer::ClickCell(const Ref<BaseItem>& cell) { cellClickedDelegate(gridView(), cell); }

void ListItemContainer::ClickSelItem(const Ref<sp2dUIGridViewCell>& cell) {
  const Ref<BaseItem> item = Cast<BaseItem>(cell);
  if (!item->IsCanSelected()) return;
  // The window hears of the click here, and may show this list anew, close it or destroy it.
  const int index = item->m_Index;
  const Ref<ListItemContainer> self = this;
  const int shown = shownTimes;
  item->ClickSelItem();
  if (!self) return;
  // A window that showed the list anew has chosen its cell then, as Show marks it: the click must not undo that.
  if (clickSelIndex != kNone && shownTimes != shown) return;
  if (clickSelIndex != kNone) clickSelIndex = index;
  for (const Ref<BaseItem>& other : GetAllShow()) {
    if (other && other->m_Index != index) other->SetUnSelected();
  }
}

// Pages.

void ListItemContainer::ScrollViewDidScroll() {
  const Ref<sp2dUIGridView> view = gridView();
  const bool scrolls = view->MaxPage() > 0;
  if (leftBtn) leftBtn->SetActive(scrolls && view->Value() > 0);
  if (rightBtn) rightBtn->SetActive(scrolls && view->Value() < 1);
  if (!scrolls) return;
  page = (view->ContentLength() / view->VisibleAreaLength() - 1) * view->Value();
  mScrollRet(page);
  if (!scrollPoint) return;
  if (scrollPoint->lastIndex != view->CurrentPage()) SelPageRetn(view->CurrentPage());
  scrollPoint->Show(view->CurrentPage());
}

void ListItemContainer::SetCurrentPage(int pageIndex, bool ani) {
  gridView()->SetCurrentPage(pageIndex, ani);
  ReportPage();
}

void ListItemContainer::ReportPage() {
  if (!scrollPoint) return;
  const int current = gridView()->CurrentPage();
  SelPageRetn(current);
  scrollPoint->Show(current);
}

void ListItemContainer::leftBtnClick() {
  if (page <= 0) return;
  page = std::max(std::ceil(page - kPageTolerance) - 1, 0.0f);
  SetCurrentPage(TruncateToInt(page), true);
}

void ListItemContainer::rightBtnClick() {
  const float lastPage = gridView()->MaxPage();
  if (page >= lastPage) return;
  page = std::min(std::ceil(page - kPageTolerance) + 1, lastPage);
  SetCurrentPage(TruncateToInt(page), true);
}

void ListItemContainer::OnItemReleaseRet() { OnItemRelease(); }

void ListItemContainer::ResetContentContainerOffset() { gridView()->SetValue(0); }

void ListItemContainer::GridViewButtom() { gridView()->SetCurrentPage(gridView()->MaxPage(), true); }

void ListItemContainer::HideOutSignItems() { gridView()->HideAllFreed(); }

// Sizing.

void ListItemContainer::SetViewLength(float length) {
  gridView()->SetVisibleAreaLength(length);
  SetScrollbarLength();
  SetBkgLength();
  SetMaskPosition();
}

void ListItemContainer::SetViewLength(int viewCount, int contentCount) {
  const Ref<sp2dUIGridView> view = gridView();
  view->FitToCellTemplate();
  const float line = (view->IsVertical() ? view->cellSize.y : view->cellSize.x) + view->spacing;
  SetViewLength(viewCount * line);
  view->SetContentLength(contentCount * line);
}

void ListItemContainer::SetScrollbarLength() {
  const Ref<sp2dUIGridView> view = gridView();
  if (!view->scrollBar) return;
  const float visible = view->VisibleAreaLength();
  view->scrollBar->SetLength(visible);
  view->scrollBar->SetThumbLength(visible * ToFraction(visible / view->ContentLength()));
}

void ListItemContainer::SetBkgLength() {
  if (!bkg) return;
  const Ref<sp2dUIGridView> view = gridView();
  const Vec2 inner(view->numberOfCols * (view->cellSize.x + view->spacing), view->VisibleAreaLength());
  bkg->SetAnchor(Anchor::UpperLeft);
  bkg->SetDimensions(inner + 2.0f * bkgPadding);
  bkg->GetNode()->SetLocalX(-bkgPadding);
  bkg->GetNode()->SetLocalY(bkgPadding);
}

// A list is cut either by a pair of masks or by a ClipArea, and then its hit area is the same rectangle.
void ListItemContainer::SetMaskPosition() {
  const Ref<sp2dUIGridView> view = gridView();
  const float visible = view->VisibleAreaLength();
  if (const Ref<Node> lower = FindChild("mask/mask2")) lower->SetLocalY(-kLowerMaskGap - visible);
  if (const Ref<Node> upper = FindChild("mask/mask1")) upper->SetLocalY(0);

  const Ref<ClipArea> clip = GetComponent<ClipArea>();
  if (!clip) return;
  Rect& window = clip->rect;
  if (view->IsVertical()) {
    window = {window.x, window.Max().y - visible, window.width, visible};
  } else {
    window.width = visible;
  }
  if (const Ref<BoxCollider> hitArea = GetComponent<BoxCollider>()) {
    hitArea->center = {window.Center(), hitArea->center.z};
    hitArea->size = {window.Size(), hitArea->size.z};
  }
}

}  // namespace kelm
