/*
 * Fills the base attribute list of an equipment tip. ShowData takes the piece from the enclosing
 * EquipTipsUI, sorts its strengthened attributes and gives them to the container. BaseAttrInfo
 * draws one such row: the base value, and in green what strengthening has added to it.
 */
#include "features/equipment/tips/BaseAttrInfosUI.h"

#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "protocol/Common.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

namespace {

constexpr int kTextStrengthened = 3;  // of the equipment texts: "xxx" for the increase
// The server numbers of an attribute pair lie this far above the attribute table's.
constexpr int kServerOffset = 100;

}  // namespace

COMPONENT(BaseAttrInfosUI, EquipBaseInfos, FIELDS(m_Container));

List<Ptr<AttriData>> BaseAttrInfosUI::SortAttrArray(const List<Ptr<AttriData>>& rows) {
  return SortByAttributePriority(rows);
}

List<ProtoBuf::Attr> BaseAttrInfosUI::GetSortArray(const List<ProtoBuf::Attr>& attrs) {
  List<Row<AttributeAttributeConfig>> found;
  for (const auto& attr : attrs) {
    // The cast comes before the subtraction so that the result is signed. A pair numbered 103
    // looks up attribute row 3; a pair whose row is not found is missing from the result.
    if (auto row = Utility::GetAttriConfigById(static_cast<int>(attr.AttrNum()) - kServerOffset)) found.Add(row);
  }
  found.Sort(Utility::SortAttribute);
  List<ProtoBuf::Attr> left = attrs;
  List<ProtoBuf::Attr> sorted;
  for (const auto& row : found) {
    const auto wanted = static_cast<uint32_t>(row->id + kServerOffset);
    // Goes back from row 3 to the server's 103 to find its pair. The pair is taken out of the
    // remaining ones, so a second pair of the same number is matched by the next pass and not
    // lost.
    const int at = left.FindIndex([&](const ProtoBuf::Attr& attr) { return attr.AttrNum() == wanted; });
    if (at >= 0) sorted.Add(left.RemoveAt(at));
  }
  return sorted;
}

void BaseAttrInfosUI::ShowData() {
  m_Item = Tips().equipItem;
  attrs = m_Item->baseAttrList;
  attrDatas = m_Item->strengthenAttrList();
  Handler();
  const List<Ptr<AttriData>> rows = SortAttrArray(attrDatas);
  // The tips window is reused from piece to piece: a piece of no attributes must not show the last one's.
  m_Container->SetActive(!rows.IsEmpty());
  if (rows.IsEmpty()) return;
  m_Container->ShowNewItems(rows);
}

COMPONENT(BaseAttrInfo, BaseItem, FIELDS(m_AttrName, m_Value, m_RefineValue),
          OPTIONAL(tipsUI, m_CompareValue, m_CompareResult));

void BaseAttrInfo::OnStarted() {
  if (!tipsUI) tipsUI = GetNode()->GetComponentInParent<EquipTipsUI>();
}

void BaseAttrInfo::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<AttriData>(data);
  if (!row) return SetBlankItem();
  // A cell that was blanked by an earlier binding has to be switched on again.
  GetNode()->SetActive(true);
  // BindData may run before OnStarted, so the parent is looked up here as well.
  if (!tipsUI) tipsUI = GetNode()->GetComponentInParent<EquipTipsUI>();
  compareEquipItem = tipsUI ? tipsUI->GetCompareItem() : nullptr;
  // The row's type is no table id yet: it is first turned into the player's attribute id, and that
  // into the id of the attribute row.
  const int id = Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(row->type));
  const auto attribute = Utility::GetAttriConfigById(id);
  if (!attribute) return Log::Error("No attribute row {0}", id);
  m_AttrName->SetText(attribute->name);
  // A value of 12 reads "+12", or "+12%" where the attribute's percent is 1.
  m_Value->SetText("+" + std::to_string(row->baseValue) + (attribute->percent == 1 ? "%" : ""));
  if (m_CompareValue) m_CompareValue->SetText("");
  if (m_CompareResult) m_CompareResult->SetActive(false);
  const int added = row->nowValue - row->baseValue;
  // With a base of 100 and 120 now, the increase is 20 and goes into the text as "+20", in
  // brackets. Below 1 the label is emptied, since a reused cell would otherwise keep the increase
  // of its former row.
  if (added >= 1) {
    const auto text = ConfigMgr::GetUiEquipmentCfg(kTextStrengthened);
    const std::string increase =
        Utility::getContentFromString(text ? text->notesContent : "", "+" + std::to_string(added));
    m_RefineValue->SetText(UIUtility::HandlerFontColor(UIUtility::kFontGreen, "(" + increase + ")"));
  } else {
    m_RefineValue->SetText("");
  }
}

}  // namespace kelm
