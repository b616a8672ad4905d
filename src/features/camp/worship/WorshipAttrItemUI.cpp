/*
 * Writes two finished texts into their labels; the colour and the layout of the value come from
 * WorshipLeftUI.
 */
#include "features/camp/worship/WorshipAttrItemUI.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(WorshipAttrItemUI, Component, FIELDS(m_name, m_value));

void WorshipAttrItemUI::BindData(const std::string& name, const std::string& value) {
  m_name->SetText(name);
  m_value->SetText(value);
}

}  // namespace kelm
