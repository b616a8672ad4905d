#include "features/emblems/windows/EmblemAttributeUI.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemAttributeUI, BaseItem, FIELDS(attribute));

// The line is the cell's whole data; nothing else of the cell is kept.
void EmblemAttributeUI::BindData(const Any& data) { attribute->SetText(Cast<std::string>(data)); }

}  // namespace kelm
