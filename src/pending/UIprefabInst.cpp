/*
 * Neither shows nor hides anything: the three calls return at once.
 */
#include "ui/framework/overlays/UIprefabInst.h"

namespace kelm {

void UIprefabInst::HideUI() {}
void UIprefabInst::HideAllUI() {}
void UIprefabInst::ShowUI() {}

}  // namespace kelm
