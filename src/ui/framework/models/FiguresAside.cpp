/*
 * Hides the model slots while its panel is shown and brings them back afterwards, with kNoSlot
 * sparing none.
 */
#include "ui/framework/models/FiguresAside.h"

#include "engine/scene/Registration.h"
#include "ui/framework/models/UIModelToTextureMgr.h"

namespace kelm {

COMPONENT(FiguresAside, Component);

void FiguresAside::OnShown() { UIModelToTextureMgr::Inst().HideAllOther(UIModelToTextureMgr::kNoSlot); }

void FiguresAside::OnHidden() { UIModelToTextureMgr::Inst().ShowAllOther(UIModelToTextureMgr::kNoSlot); }

}  // namespace kelm
