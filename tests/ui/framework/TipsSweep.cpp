/*
 * Each sweep body builds and returns the filled-in parameter for one tips window.
 */
#include "tests/support/WindowSweep.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/CommonTipsUI.h"
#include "ui/framework/tips/HelpTipsUi.h"

namespace kelm {

SWEEP_WINDOW(BtnTips) {
  const auto menu = New<BtnTipsParam>();
  menu->opList = {"Whisper", "Invite", "Follow"};
  // Shorter than opList: only Invite is marked true, and Follow has no entry.
  menu->grayList = {false, true};
  const auto tip = New<ItemTipsParam>();
  // The menu travels inside an ItemTipsParam, unlike the two below, which return their own
  // parameter directly.
  tip->mParam = menu;
  return tip;
}

SWEEP_WINDOW(HelpTips) {
  const auto help = New<HelpTipsParam>();
  help->id = 1;
  help->helpPosObj = Node::Create("Source");
  return help;
}

SWEEP_WINDOW(CommonTips) {
  const auto notice = New<CommonTipsParam>();
  notice->content = "The arena is open";
  return notice;
}

}  // namespace kelm
