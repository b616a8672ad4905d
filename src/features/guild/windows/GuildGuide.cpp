/*
 * Shows either the guild's activities or its welfare, as Index says. Init hides both lists and
 * their companion nodes before it shows one pair, so it can run again after Index has changed
 * without leaving the other pair up.
 */
#include "features/guild/windows/GuildGuide.h"

#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(GuildGuide, SBasePanel, FIELDS(LIActivity, LIWelfare, LActivity, LWelfare));

void GuildGuide::InitComponent() {
  LIActivity->GetNode()->SetActive(false);
  LIWelfare->GetNode()->SetActive(false);
  Init();
}

void GuildGuide::Init() {
  LIActivity->GetNode()->SetActive(false);
  LIWelfare->GetNode()->SetActive(false);
  LActivity->SetActive(false);
  LWelfare->SetActive(false);
  if (Index == GuideType::Welfare) {
    ShowWelfare();
  } else if (Index == GuideType::Activity) {
    ShowActivity();
  }
}

void GuildGuide::ShowActivity() {
  LIActivity->GetNode()->SetActive(true);
  LActivity->SetActive(true);
  // Put back to 0 before the list is filled, so an index from an earlier showing does not carry
  // over.
  LIActivity->selIndex = 0;
  LIActivity->ShowNewItems(GuildData::Inst().GetGuildGuideActivity(), ItemContainer::kNone);
}

void GuildGuide::ShowWelfare() {
  LIWelfare->GetNode()->SetActive(true);
  LWelfare->SetActive(true);
  LIWelfare->selIndex = 0;
  LIWelfare->ShowNewItems(GuildData::Inst().GetGuildGuideWelfare(), ItemContainer::kNone);
}

}  // namespace kelm
