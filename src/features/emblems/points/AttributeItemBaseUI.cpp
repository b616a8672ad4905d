/*
 * Maps a row's base attribute to its dictionary key and to its player attribute numbers, and finds
 * the window that owns the row.
 */
#include "features/emblems/points/AttributeItemBaseUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AttributeItemBaseUI, Component, FIELDS(m_CurAttriValue), OPTIONAL(m_CurAttriType),
          HANDLERS(ReduceBtnClick, AddBtnClick));

namespace {

// Must follow the order of AttriType, whose value is the index here.
constexpr const char* kNames[kAttriTypeCount] = {"POWER",    "INTELLIGENCE", "AGILITY",
                                                 "PHYSIQUE", "STAMINA",      "PRECISION"};

}  // namespace

std::string AttriTypeName(AttriType type) {
  const auto index = static_cast<int>(type);
  return index >= 0 && index < kAttriTypeCount ? kNames[index] : std::string();
}

uint32_t AttributeItemBaseUI::GetAttriIdByType(bool automatic) const {
  const int index = m_CurAttriType;
  if (index < 0 || index >= kAttriTypeCount) return 0;
  const auto first = automatic ? ProtoBuf::PlayerAttr::P_AUTO_ATTR_POWER : ProtoBuf::PlayerAttr::P_ATTR_POINT_POWER;
  // Relies on both protocol ranges being consecutive and in AttriType order: AGILITY is 2, so it
  // gives 221 for the plan and 227 for spent points.
  return static_cast<uint32_t>(first) + static_cast<uint32_t>(index);
}

Ref<AttributePointsUI> AttributeItemBaseUI::Window() {
  if (!m_UI) m_UI = GetNode()->GetComponentInParent<AttributePointsUI>();
  return m_UI;
}

}  // namespace kelm
