/*
 * Holds the rose last passed in; setting it draws nothing, and a null pointer simply empties the
 * field.
 */
#include "features/social/gifts/GiftDescriptionUI.h"

#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GiftDescriptionUI, Component, FIELDS(m_description));

void GiftDescriptionUI::SetDescription(const Ptr<BagCommonItem>& item) { m_GiftData = item; }

}  // namespace kelm
