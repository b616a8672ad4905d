/*
 * Compares the config rows of the player's peerage and the one after it, and writes the step
 * between them and its prestige into two labels. The texts are page templates whose gaps are
 * filled with the names or with the coloured number.
 */
#include "features/camp/windows/PromotionDlgUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Camp.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "features/camp/windows/CampChallengeDlgUI.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
COMPONENT(PromotionDlgUI, Component, FIELDS(title, needTxt));

void PromotionDlgUI::BindData() {
  const int peerage = CampTexts::PlayerAttribute(PlayerAttr::P_KNIGHT);
  const auto current = ConfigMgr::GetCampKnighthoodCfg(peerage);
  const auto next = ConfigMgr::GetCampKnighthoodCfg(peerage + 1);
  // The next number can belong to the other camp or to no row at all, so both rows must exist and
  // share a partition.
  if (!current || !next || next->campPartition != current->campPartition) return;
  using Dlg = CampChallengeDlgUI::DlgType;
  title->SetText(UIUtility::changeEnterString(Utility::getContentFromString(
      CampTexts::PageText(static_cast<int>(Dlg::PromotionText)), current->knighthoodName, next->knighthoodName)));
  constexpr int kRed = 3;
  constexpr int kGreen = 7;
  // The price of the step stands in the current peerage's row. Prestige equal to it is enough and
  // shows green.
  const bool short_ = CampTexts::PlayerAttribute(PlayerAttr::P_CAMP_PRESTIGE) < current->highestReputation;
  const std::string need = UIUtility::HandlerFontColor(short_ ? kRed : kGreen, ToText(current->highestReputation));
  needTxt->SetText(UIUtility::changeEnterString(
      Utility::getContentFromString(CampTexts::PageText(static_cast<int>(Dlg::PromotionNeed)), need)));
}

}  // namespace kelm
