/*
 * Fills a panel of five reward amounts and writes a time in minutes and seconds. SetData passes
 * each amount to SetOneData, which hides it, rolls it up from zero or shows it at once, and then
 * has the grid lay itself out.
 */
#include "features/instances/rewards/CommonRewardUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgMinutes = 100105;
constexpr int kMsgSeconds = 100104;

}  // namespace

COMPONENT(CommonRewardUI, Component, FIELDS(expObj, goldObj, bindGoldObj, dimanondObj, bindDimanondObj));
COMPONENT(TimeScrollUI, BaseScrollUI);

void CommonRewardUI::SetData(int exp, int gold, int bindGold, int diamond, int bindDiamond, int, bool scroll) {
  if (exp == 0 && gold == 0 && bindGold == 0 && diamond == 0 && bindDiamond == 0) scroll = false;
  SetOneData(exp, expObj, scroll, true);
  SetOneData(gold, goldObj, scroll, true);
  SetOneData(bindGold, bindGoldObj, scroll, true);
  SetOneData(diamond, dimanondObj, scroll, true);
  SetOneData(bindDiamond, bindDimanondObj, scroll, true);
  // Comes after the five amounts, since they decide which labels are active and need a place.
  if (const auto grid = GetComponent<UIGrid>()) {
    grid->repositionNow();
    grid->Reposition();
  }
}

void CommonRewardUI::SetOneData(int amount, const Ref<BaseScrollUI>& label, bool scroll, bool hideZero) {
  // Negative amounts count as zero too. A caller that passes hideZero as false gets a visible 0
  // without any rolling.
  if (amount < 1) {
    label->GetNode()->SetActive(!hideZero);
    if (!hideZero) label->TargetUpdate(0, true);
    return;
  }
  label->GetNode()->SetActive(true);
  if (scroll) {
    label->SetScrollData(amount, 0);
  } else {
    label->TargetUpdate(amount, true);
  }
}

// 75 gives the minutes text with 1 followed by the seconds text with 15; 120 gives the minutes
// alone; 45 gives the seconds alone, and so does 0, so the label is not left without a time.
std::string TimeScrollUI::Text(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  if (minutes == 0) return Utility::getMsgContentFromId(kMsgSeconds, rest);
  std::string text = Utility::getMsgContentFromId(kMsgMinutes, minutes);
  if (rest != 0) text += Utility::getMsgContentFromId(kMsgSeconds, rest);
  return text;
}

void TimeScrollUI::TargetUpdate(int targetcount, bool) {
  if (const auto label = GetComponent<sp2dUILabel>()) label->SetText(Text(targetcount));
}

}  // namespace kelm
