/*
 * Shows one of two nodes by turning it on and the other off; the optional labels are not touched
 * here.
 */
#include "ui/framework/parts/TreeTitleUI.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(TreeTitleUI, Component, FIELDS(selObj, unselObj), OPTIONAL(txtObj, txtObj2));

void TreeTitleUI::Selected() {
  selObj->SetActive(true);
  unselObj->SetActive(false);
}

void TreeTitleUI::UnSelected() {
  selObj->SetActive(false);
  unselObj->SetActive(true);
}

}  // namespace kelm
