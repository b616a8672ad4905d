/*
 * Puts an item's icon on the sprite and the text on the label, skipping an absent part and an icon
 * without a name.
 */
#include "features/tasks/windows/IconAndText.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(IconAndText, Component, OPTIONAL(m_icon, m_text));

void IconAndText::SetData(std::string_view icon, std::string_view text) {
  if (m_icon && !icon.empty()) UIUtility::SetItemIcon(m_icon, icon, false);
  if (m_text) m_text->SetText(text);
}

}  // namespace kelm
