/*
 * Fills the requirement labels by comparing the player's attributes with constants from the config
 * tables. Level has one constant for both camps, while office and peerage have one for camp 1 and
 * another for the rest. Each text goes through `mark`, which adds the red only where the
 * requirement is unmet.
 */
#include "features/camp/windows/CampiagnDlgUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Camp.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
COMPONENT(CampiagnDlgUI, Component, FIELDS(dlg, peerage, offcial, level));

void CampiagnDlgUI::BindData() {
  const bool bright = CampMgr::Inst().CampID() == 1;
  const int levelNeed = ConfigMgrEx::GetConstant(kLevelNeed);
  const int office = ConfigMgrEx::GetConstant(bright ? kBrightOfficer : kDarkOfficer);
  const int peerageNeed = ConfigMgrEx::GetConstant(bright ? kBrightPeerage : kDarkPeerage);
  constexpr int kRed = 3;
  const auto mark = [](bool unmet, const std::string& text) {
    return UIUtility::changeEnterString(unmet ? UIUtility::HandlerFontColor(kRed, text) : text);
  };
  level->SetText(mark(CampTexts::PlayerAttribute(PlayerAttr::P_LEVEL) < levelNeed, Format("{0:N0}", levelNeed)));
  const auto officeRow = ConfigMgr::GetCampOfficialCfg(office);
  // Offices count downwards, unlike level and peerage: with 3 required, an office of 5 is unmet
  // and one of 2 is met. Without a config row the label is left empty.
  offcial->SetText(
      mark(CampTexts::PlayerAttribute(PlayerAttr::P_OFFICIAL) > office, officeRow ? officeRow->officialName : ""));
  const auto peerageRow = ConfigMgr::GetCampKnighthoodCfg(peerageNeed);
  peerage->SetText(mark(CampTexts::PlayerAttribute(PlayerAttr::P_KNIGHT) < peerageNeed,
                        peerageRow ? peerageRow->knighthoodName : ""));
}

void CampiagnDlgUI::SetDlgText(const std::string& text) { dlg->SetText(text); }

}  // namespace kelm
