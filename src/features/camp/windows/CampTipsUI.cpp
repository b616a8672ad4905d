/*
 * Binds the camp's introduction and picture from CampMgr, the text by config id and the picture by
 * camp id.
 */
#include "features/camp/windows/CampTipsUI.h"

#include "config/tables/Camp.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CampTipsUI, Component, FIELDS(icon, txt));

void CampTipsUI::BindData() {
  const CampMgr& camps = CampMgr::Inst();
  if (const auto camp = ConfigMgr::GetCampFree_choiceCfg(camps.CampConfigID())) txt->SetText(camp->campIntroduction);
  if (camps.CampID() == 1) {
    icon->set_iconPath(std::string(path) + kBright);
  } else if (camps.CampID() == 2) {
    icon->set_iconPath(std::string(path) + kDark);
  } else {
    // For a camp id other than 1 or 2 the picture stays as it was, though the text may already be
    // set.
    return;
  }
  icon->ShowData();
}

}  // namespace kelm
