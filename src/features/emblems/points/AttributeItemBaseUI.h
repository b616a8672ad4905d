// The base of the attribute point window's rows: the base attribute that a row stands for, its value label, and
// its plus and minus buttons.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class AttributePointsUI;
class sp2dUILabel;

// The six base attributes, in the order in which the window lists them.
enum class AttriType { POWER, INTELLIGENCE, AGILITY, PHYSIQUE, STAMINA, PRECISION };
inline constexpr int kAttriTypeCount = 6;

// The key of a base attribute in the window's dictionaries.
std::string AttriTypeName(AttriType type);

class AttributeItemBaseUI : public Component {
 public:
  virtual void ReduceBtnClick() {}
  virtual void AddBtnClick() {}

  // The attribute that holds the row's weight in the automatic plan (219 to 224), or else its spent points
  // (225 to 230); 0 for a type outside the six.
  uint32_t GetAttriIdByType(bool automatic) const;
  AttriType type() const { return static_cast<AttriType>(m_CurAttriType); }

  int m_CurAttriType = 0;  // An AttriType, set by the template.
  Ref<sp2dUILabel> m_CurAttriValue;

 protected:
  // The window that the row belongs to.
  Ref<AttributePointsUI> Window();

 private:
  Ref<AttributePointsUI> m_UI;
};

}  // namespace kelm
