/*
 * Writes the price and the seconds it is handed into the strip's two labels and switches its whole
 * node on or off; it counts nothing itself, so the caller passes each new second.
 */
#include "features/instances/windows/ReliveUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ReliveUI, Component, FIELDS(m_ReliveCost, m_ReliveTimeTip), HANDLERS(ReliveClickEvent, LeaveFuBenClickEvent));

void ReliveUI::SetReliveCost(std::string_view cost) { m_ReliveCost->SetText(Format("( Costs {0}      )", cost)); }

void ReliveUI::SetReliveTimeTip(int seconds) {
  m_ReliveTimeTip->SetText(Format("You have died. In {0} s you come back at the instance's entrance.", seconds));
}

void ReliveUI::SetReliveActive(bool active) { GetNode()->SetActive(active); }

}  // namespace kelm
