/*
 * Leaves the model as it is, both when shown and on update.
 */
#include "ui/framework/models/UIModelModifyLayer.h"

namespace kelm {

void UIModelModifyLayer::OnShown() {}
void UIModelModifyLayer::Update() {}

}  // namespace kelm
