/*
 * Lays out two stacked lists in a pop-up: the bonuses the player has now, and below them the dress
 * classes, one of which can be open. Onbtn refreshes the data and calls ShowCurrentAttributes,
 * which sums the height of the upper list, fits the lower one into the space left and ends in
 * ShowPreviewAttributes. The grids ask GetSizeC and GetSizeP for each cell's size. selectLevel
 * holds the open class, 0 for none, and the row items read it to pick their look.
 */
#include "features/bag/sheet/DressPropertiesUIMgr.h"

#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/sheet/DressPropertiesDataItem.h"
#include "features/bag/sheet/DressPropertiesListUIitem.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {
namespace {

constexpr int kMsgTitle = 100924;
// GetSizeC counts no more lines than this, so a row with 10 bonuses gets the height of one with 8.
constexpr int kMostBonusesMeasured = 8;
constexpr float kBonusLine = 18.72f;
constexpr float kClassRow = 38;
constexpr float kThresholdLine = 16.64f;
constexpr float kListTop = 194;
constexpr float kShownBackground = 10;

}  // namespace

COMPONENT(DressPropertiesUIMgr, Component,
          FIELDS(m_currentContainer, m_previewContainer, m_showTitle, m_getSizeItem, m_showPanel, m_bg, m_currentBg,
                 m_previewListBottomMask, m_btnEffect),
          HANDLERS(Onbtn, BgTouch));

void DressPropertiesUIMgr::OnCreated() {
  m_showTitle->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgTitle)));
  ShowCurrentAttributes();
}

void DressPropertiesUIMgr::OnHidden() { m_showPanel->SetActive(false); }

// The flag is static and set from elsewhere, so it is polled each frame rather than announced.
void DressPropertiesUIMgr::Update() { m_btnEffect->SetActive(DressPropertiesChanged); }

// Binds the row to one spare item and takes the bounds of what that draws. The item gets this
// panel first, because a class row compares itself with selectLevel while it is bound.
Vec2 DressPropertiesUIMgr::Measure(const Ptr<DressPropertiesDataItem>& row) {
  m_getSizeItem->m_UImgr = Ref<DressPropertiesUIMgr>(this);
  m_getSizeItem->BindData(row);
  return UIUtility::GetRendererBoundsInChildren(m_getSizeItem->GetNode(), true).size;
}

void DressPropertiesUIMgr::ShowCurrentAttributes() {
  const auto grid = m_currentContainer->gridView();
  grid->cellSizeDelegate = {this, &DressPropertiesUIMgr::GetSizeC};
  m_currentContainer->m_Index = 0;
  // GetSizeC only adds to this height, so it must be zero before ShowNewItems; otherwise a second
  // opening would add to the height of the first.
  currentAttriHeight = 0;
  // A reference to the shared list, so the "no bonus" row is stored there too, and a repeated call
  // finds it and adds no second one.
  auto& rows = DressPropertiesMgr::Inst().currentDressPropertiesList;
  if (rows.IsEmpty()) {
    const auto none = New<DressPropertiesDataItem>();
    none->noDressProperty = true;
    rows.Add(none);
  }
  // The grid measures every row as it lays them out, and each measure adds the row's height.
  m_currentContainer->ShowNewItems(rows);
  // Adds the gaps between rows and a margin of 16. One row with 3 bonuses measures 83.72, so the
  // total is 99.72 and the lower list starts at 194 - 99.72 - 5 = 89.28.
  currentAttriHeight += static_cast<float>(grid->spacing * (rows.Count() - 1) + 16);
  const Vec2 size = m_currentBg->Dimensions();
  m_currentBg->SetDimensions({size.x, currentAttriHeight});
  const bool shown = currentAttriHeight >= kShownBackground;
  m_currentBg->GetNode()->SetActive(shown);

  const Ref<Node> preview = m_previewContainer->GetNode();
  preview->SetLocalY((shown ? kListTop - currentAttriHeight : kListTop) - OffsetY);
  // The lower list gets what the upper one leaves. With a background 400 high and an upper height
  // of 99.72, the length is 225.28, the view 220.28, and the bottom mask sits at -221.28.
  const float length = m_bg->Dimensions().y - 70 - currentAttriHeight - OffsetY;
  m_previewContainer->gridView()->SetContentLength(length);
  m_previewContainer->SetViewLength(length - 5);
  m_previewListBottomMask->SetLocalY(4 - length);
  // Passing 0 keeps the open class as it is and only rebuilds the list, now that its length is
  // set.
  ShowPreviewAttributes(0);
}

void DressPropertiesUIMgr::ShowPreviewAttributes(int level) {
  const auto& dress = DressPropertiesMgr::Inst();
  // The headers are made once and reused; the rows of the open class are made anew on each call.
  if (_previewClassList.IsEmpty()) {
    for (const auto& [dressClass, name] : dress.dressPropertiesClasses) {
      const auto header = New<DressPropertiesDataItem>();
      header->mode = DressPropertiesDataItem::kClass;
      header->level = dressClass;
      _previewClassList.Add(header);
    }
  }
  // Tapping the open class closes it: with 40 open, 40 gives 0, while 60 closes 40 and opens 60.
  if (dress.dressPropertiesClasses.Contains(level)) selectLevel = selectLevel == level ? 0 : level;
  _previewShowList = _previewClassList;
  // The place just after the open header. With the headers 20, 40, 60 and 40 open, the index is 1
  // and the rows go in from 2 on, before 60.
  const int after = _previewShowList.FindIndex([this](const auto& row) { return row->level == selectLevel; }) + 1;
  _insertList.Clear();
  const auto* thresholds = selectLevel != 0 ? dress.dressPropertiesDictionary.Find(selectLevel) : nullptr;
  if (thresholds) {
    for (const auto& [count, bonuses] : *thresholds) {
      const auto row = New<DressPropertiesDataItem>();
      row->mode = DressPropertiesDataItem::kThreshold;
      row->level = selectLevel;
      row->number = count;
      // Kept in the row so that GetSizeP can work out the height without looking the bonuses up.
      row->attrisNumber = bonuses.Count();
      _insertList.Add(row);
    }
    for (int index = 0; index < _insertList.Count(); ++index)
      _previewShowList.Insert(after + index, _insertList[index]);
  }
  m_previewContainer->gridView()->cellSizeDelegate = {this, &DressPropertiesUIMgr::GetSizeP};
  m_previewContainer->ShowNewItems(_previewShowList);
}

// The width is measured, the height computed: a heading line, a line per bonus, a fixed 6.28 and
// 1.28 between bonuses. Three bonuses give 18.72 * 3 + 18.72 + 6.28 + 2.56 = 83.72. Each call also
// adds its height to currentAttriHeight, which ShowCurrentAttributes relies on; a missing row adds
// nothing.
Vec2 DressPropertiesUIMgr::GetSizeC(const Ref<sp2dUIGridView>&, int row, int) {
  const auto item = As<DressPropertiesDataItem>(m_currentContainer->m_ItemDatas.GetOr(row));
  if (!item) return Vec2(0);
  const float width = Measure(item).x;
  float height = kBonusLine;
  if (!item->noDressProperty) {
    const int shown = std::min(item->attributes.Count(), kMostBonusesMeasured);
    height = kBonusLine * static_cast<float>(shown) + kBonusLine + 6.28f +
             (shown >= 2 ? 1.28f * static_cast<float>(shown - 1) : 0);
  }
  currentAttriHeight += height;
  return {width, height};
}

// A class header has a fixed height; a piece count grows with its bonuses, with a gap of 2 between
// them, so three give 16.64 * 3 + 4 = 53.92. Nothing is summed here, as the lower list scrolls in
// a given length.
Vec2 DressPropertiesUIMgr::GetSizeP(const Ref<sp2dUIGridView>&, int row, int) {
  const auto item = As<DressPropertiesDataItem>(m_previewContainer->m_ItemDatas.GetOr(row));
  if (!item) return Vec2(0);
  const Vec2 measured = Measure(item);
  switch (item->mode) {
    case DressPropertiesDataItem::kClass:
      return {measured.x, kClassRow};
    case DressPropertiesDataItem::kThreshold: {
      const auto bonuses = static_cast<float>(item->attrisNumber);
      return {measured.x, kThresholdLine * bonuses + (item->attrisNumber >= 2 ? 2 * (bonuses - 1) : 0)};
    }
    default:
      return measured;
  }
}

// Runs the same steps on opening and closing. The class is closed and the bonuses are fetched
// before ShowCurrentAttributes, which reads both that list and selectLevel.
void DressPropertiesUIMgr::Onbtn() {
  m_showPanel->SetActive(!m_showPanel->IsActiveSelf());
  selectLevel = 0;
  DressPropertiesChanged = false;
  m_previewContainer->m_Index = 0;
  DressPropertiesMgr::Inst().GetCurrentDressPropertiesList();
  ShowCurrentAttributes();
}

void DressPropertiesUIMgr::BgTouch() {
  if (m_showPanel->IsActiveSelf()) m_showPanel->SetActive(false);
}

}  // namespace kelm
