/*
 * Shows today's sent count against the day's limit and opens the choice dialog for one of two
 * kinds. The count is read afresh from GuildData each time, while the limit is read from the guild
 * constants when the panel is set up. The text and the state of both buttons follow from those two
 * numbers, so ReFresh redoes both after the data changes.
 */
#include "features/guild/windows/supplies/GuildSuppliesPresent.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"
#include "protocol/GuildAffairs.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildSuppliesPresent, SBasePanel, FIELDS(BGoldPresent, BDiamondsPresent, LPresentCount, VPresentDialog),
          HANDLERS(PresentGoldEvent, PresentDiamondsEvent));

namespace {

int SentToday() {
  const auto& info = GuildData::Inst().UnionRedInfoData;
  return info ? info->today_snd_num() : 0;
}

}  // namespace

// The format has to be kept before WriteCount first replaces the label's text.
void GuildSuppliesPresent::Initialize() { StrPresentCount = LPresentCount->GetText(); }

void GuildSuppliesPresent::InitComponent() {
  VPresentDialog->Hide();
  const auto constant = GuildData::Inst().GetConstantConfig();
  // Without constants the limit is 0, so a player who has sent 0 counts as at the limit and both
  // buttons stay closed.
  IDayTotal = constant ? constant->giveSuppliesTimes : 0;
  WriteCount();
}

void GuildSuppliesPresent::LateShow() { checkBtnState(); }

void GuildSuppliesPresent::WriteCount() { LPresentCount->SetText(Format(StrPresentCount, SentToday(), IDayTotal)); }

bool GuildSuppliesPresent::AtLimit() const { return SentToday() == IDayTotal; }

void GuildSuppliesPresent::ReFresh() {
  WriteCount();
  checkBtnState();
}

void GuildSuppliesPresent::checkBtnState() {
  const bool open = !AtLimit();
  for (const Ref<Button>& button : {BGoldPresent, BDiamondsPresent}) {
    // A closed button is also greyed, so that it looks as it behaves.
    button->SetClickable(open);
    UIUtility::SetSpriteGray(button->GetNode()->GetComponent<Sprite>(), !open);
  }
}

void GuildSuppliesPresent::PresentGoldEvent() {
  if (AtLimit()) return;
  // Set before the dialog opens, since the dialog picks its rows by this static and the rows pick
  // their icons by it.
  GuildSuppliesPresentDialog::CurrentPresentType = GuildSuppliesPresentDialog::PresentType::GOLD;
  VPresentDialog->InitView();
}

void GuildSuppliesPresent::PresentDiamondsEvent() {
  if (AtLimit()) return;
  GuildSuppliesPresentDialog::CurrentPresentType = GuildSuppliesPresentDialog::PresentType::DIAMONDS;
  VPresentDialog->InitView();
}

}  // namespace kelm
