/*
 * The common ground of the equipment tip's sections: it finds the tip that they sit in, switches
 * their parts on or off by flag, and fills their lists. The sorting function puts attribute rows
 * in the order of the attribute table's priority.
 */
#include "features/equipment/tips/EquipBaseInfos.h"

#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(EquipBaseInfos, Component, FIELDS(flag), OPTIONAL(m_TipsUI, m_Components));

void EquipBaseInfos::OnStarted() {
  if (!m_TipsUI) m_TipsUI = GetNode()->GetComponentInParent<EquipTipsUI>();
  if (!m_TipsUI) Log::Error("this equiptipsui component is not be found!");
}

EquipTipsUI& EquipBaseInfos::Tips() {
  // A section may be filled before OnStarted has run, so the lookup is repeated here. The section
  // must sit below an EquipTipsUI, as the result is dereferenced.
  if (!m_TipsUI) m_TipsUI = GetNode()->GetComponentInParent<EquipTipsUI>();
  return *m_TipsUI;
}

void EquipBaseInfos::Handler() {
  for (const Ref<Node>& part : m_Components) part->SetActive(flag);
}

void EquipBaseInfos::ShowRows(const List<Ptr<AttriData>>& rows, ItemContainer& container, Sprite* separator) {
  // Handler reads flag, so it is set first. The container is filled even with no rows, which
  // replaces those of the piece before.
  flag = !rows.IsEmpty();
  Handler();
  if (separator) separator->SetActive(flag);
  container.SetActive(true);
  container.ShowNewItems(rows);
}

List<Ptr<AttriData>> SortByAttributePriority(const List<Ptr<AttriData>>& rows) {
  List<Row<AttributeAttributeConfig>> attributes;
  for (const auto& row : rows) {
    const int player = Utility::GetAttrIdById(row->type);
    // A row whose type leads to no attribute is not collected, and so is missing from the result.
    if (auto attribute = Utility::GetAttriConfigById(Utility::GetAttrIdByConfigId(player))) {
      attributes.Add(attribute);
    }
  }
  // SortAttribute answers with a signed number, while the sort wants a yes or no for "comes
  // before".
  attributes.Sort([](const auto& a, const auto& b) { return Utility::SortAttribute(a, b) < 0; });
  // Each row is taken once, so two rows of one attribute both stay.
  List<Ptr<AttriData>> left = rows;
  List<Ptr<AttriData>> sorted;
  for (const auto& attribute : attributes) {
    const int wanted = Utility::GetConfigIdByAttrId(attribute->id);
    // Finds the first remaining row of the attribute, so rows of one attribute keep their order:
    // A1, B, A2 with B ranked first becomes B, A1, A2.
    const int at =
        left.FindIndex([&](const Ptr<AttriData>& row) { return Utility::GetAttrIdById(row->type) == wanted; });
    if (at >= 0) sorted.Add(left.RemoveAt(at));
  }
  return sorted;
}

}  // namespace kelm
