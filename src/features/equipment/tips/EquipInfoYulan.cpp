/*
 * Builds the preview of the ranges that a piece's attributes can take. Three static functions turn
 * the piece's config into name and range entries for the base, additional and maker's attributes,
 * and BindData sends them to their lists, hiding the latter two kinds when the piece has none.
 * Unless the piece is a god suit, it also shows the gem set bonus at the present and next level.
 * The background is fitted later by a timer, as the height is not known until the lists are laid
 * out.
 */
#include "features/equipment/tips/EquipInfoYulan.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipDiamondAddInfo.h"
#include "features/equipment/tips/EquipForingAttr.h"
#include "protocol/Attributes.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr double kBaseHeadroom = 1.1;
constexpr int kMakerQuality = 99;
constexpr float kSettle = 0.1f;
constexpr float kBgMargin = 45;

// The comma-separated columns may differ in length; an index past the end of one gives an empty
// text.
std::string At(const std::vector<std::string>& list, size_t index) { return index < list.size() ? list[index] : ""; }

std::string AttributeName(const std::string& id) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(ParseInt(id).value_or(0));
  return row ? row->name : "";
}

// The quality matters just when useQuality is set; base entries pass false and 0.
Ptr<EquipYulanItemData> Entry(std::string name, std::string value, bool useQuality, int quality) {
  const auto entry = New<EquipYulanItemData>();
  entry->itemName = std::move(name);
  entry->itemValue = std::move(value);
  entry->isUseQuality = useQuality;
  entry->quality = quality;
  return entry;
}

}  // namespace

COMPONENT(EquipInfoYulan, Component,
          FIELDS(baseAttrContainer, addAttrContainer, specialContainer, addTrans, specialTrans, diamondTras,
                 currentInfo, nextInfo, specialTable, uitable, diamondTable, bg));

List<Ptr<AttriData>> EquipInfoYulan::SortAttrArray(const List<Ptr<AttriData>>& rows) {
  return SortByAttributePriority(rows);
}

// Entries of type 0 are skipped. The upper limit is raised by a tenth and cut to a whole number,
// so a configured range of 80 to 115 reads "80-126".
List<Ptr<EquipYulanItemData>> EquipInfoYulan::BaseRanges(const Ptr<EquipItem>& item) {
  List<Ptr<EquipYulanItemData>> entries;
  for (const auto& attribute : item->equipConfig()->attribute) {
    if (attribute.type == 0) continue;
    const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute.type);
    const int top = TruncateToInt(attribute.valueMax * kBaseHeadroom);
    entries.Add(Entry(row ? row->name : "", std::to_string(attribute.valueMin) + "-" + std::to_string(top), false, 0));
  }
  return entries;
}

// One entry for each additional attribute that the piece has, not for every attribute that it
// could have. The three config columns run in parallel: index j in the types picks the limits at j
// in the other two.
List<Ptr<EquipYulanItemData>> EquipInfoYulan::ExtraRanges(const Ptr<EquipItem>& item) {
  List<Ptr<EquipYulanItemData>> entries;
  const List<Ptr<AttriData>> rows = item->additionalAttriList();
  const EquipEquipConfig& config = *item->equipConfig();
  const std::vector<std::string> types = Split(config.refineAttribute_typeLibrary, ',');
  const std::vector<std::string> lows = Split(config.refineAttribute_valueMin, ',');
  const std::vector<std::string> highs = Split(config.refineAttribute_valueMax, ',');
  for (const auto& row : rows) {
    const std::string name = UIUtility::GetAttrNameById(static_cast<PlayerAttr>(row->type));
    for (size_t j = 0; j < types.size(); ++j) {
      // The match is by displayed name, as the row and the config column number attributes
      // differently. The first type of that name wins, and a row that matches none gets no entry.
      if (AttributeName(types[j]) != name) continue;
      // The quality is the same for all entries and follows from their source count: a piece with
      // three additional attributes paints each line in quality 4.
      entries.Add(Entry(name, At(lows, j) + "-" + At(highs, j), true, rows.Count() + 1));
      break;
    }
  }
  return entries;
}

// Works like ExtraRanges, with two differences: the rows are sorted by priority, and a row without
// a match is still listed, with an empty range.
List<Ptr<EquipYulanItemData>> EquipInfoYulan::MakerRanges(const Ptr<EquipItem>& item) {
  List<Ptr<EquipYulanItemData>> entries;
  const EquipEquipConfig& config = *item->equipConfig();
  const std::vector<std::string> types = Split(config.makeType, ',');
  const std::vector<std::string> lows = Split(config.makeLow, ',');
  const std::vector<std::string> highs = Split(config.makeUp, ',');
  for (const auto& row : SortAttrArray(item->makeAttriList())) {
    const std::string name = UIUtility::GetAttrNameById(static_cast<PlayerAttr>(row->type));
    std::string value;
    for (size_t j = 0; j < types.size(); ++j) {
      const auto attribute = ConfigMgr::GetAttributeAttributeCfg(ParseInt(types[j]).value_or(0));
      if (!attribute || attribute->name != name) continue;
      // Percentages are stored in hundredths, so limits of 150 and 300 read "1.5%-3%". Other
      // limits are shown as the config writes them.
      if (attribute->percent == 1) {
        value =
            Hundredths(ParseInt(At(lows, j)).value_or(0)) + "%-" + Hundredths(ParseInt(At(highs, j)).value_or(0)) + "%";
      } else {
        value = At(lows, j) + "-" + At(highs, j);
      }
      break;
    }
    entries.Add(Entry(name, value, true, kMakerQuality));
  }
  return entries;
}

// The visibility of each section is set on every call, in both directions, so the panel can be
// bound to one piece after another.
void EquipInfoYulan::BindData(const Ptr<EquipItem>& item) {
  baseAttrContainer->SetActive(true);
  baseAttrContainer->ShowNewItems(BaseRanges(item));

  const bool extras = !item->additionalAttriList().IsEmpty();
  addTrans->SetActive(extras);
  if (extras) {
    addAttrContainer->SetActive(true);
    addAttrContainer->ShowNewItems(ExtraRanges(item));
  }

  const bool made = !item->makeAttriList().IsEmpty();
  specialTrans->SetActive(made);
  if (made) {
    specialContainer->SetActive(true);
    specialContainer->ShowNewItems(MakerRanges(item));
  }

  diamondTras->SetActive(!item->godSuit());
  if (!item->godSuit()) {
    currentInfo->BindData(item, true);
    nextInfo->BindData(item, false);
    diamondTable->Reposition();
  }
  // The inner tables are arranged before uitable, so that it places them by their new extent.
  specialTable->Reposition();
  uitable->Reposition();
  // The lists lay their cells out in the coming frames.
  GameTimer::Inst().DelCallBack({this, &EquipInfoYulan::RefreshBg});
  // The pending call is removed first, so binding twice within the delay leaves one refresh, timed
  // from the later call.
  GameTimer::Inst().AddCallBack({this, &EquipInfoYulan::RefreshBg}, kSettle);
}

// The width stays as it is. A content height of 400 gives a background of 445.
void EquipInfoYulan::RefreshBg() {
  const float height = UIUtility::GetRendererBoundsInChildren(uitable->GetNode()).size.y + kBgMargin;
  bg->SetDimensions({bg->Dimensions().x, height});
}

// Drops a refresh that is still waiting, so it does not run on a panel that has been closed.
void EquipInfoYulan::OnHidden() { GameTimer::Inst().DelCallBack({this, &EquipInfoYulan::RefreshBg}); }

COMPONENT(EquipYulanItem, BaseItem, FIELDS(attrName, attrValue));

void EquipYulanItem::BindData(const Any& data, int index) {
  const auto entry = As<EquipYulanItemData>(data);
  if (entry) {
    // Base ranges keep the label's own colour, while additional and maker's ranges take the colour
    // of their quality.
    const auto paint = [&](const std::string& text) {
      return entry->isUseQuality ? UIUtility::HandlerQuilityTxt(entry->quality, text) : text;
    };
    attrName->SetText(paint(entry->itemName));
    attrValue->SetText(paint(entry->itemValue));
  }
  BaseItem::BindData(data, index);
}

}  // namespace kelm
