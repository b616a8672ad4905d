/*
 * Fills the panel that ends a duel and leads the player out of the instance. Show only sets
 * picture and text; the count-down starts when the component is shown and ticks through CountDown
 * until Exit destroys the node and asks InstanceMgr to leave.
 */
#include "features/instances/arena/UICompeteResult.h"

#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kRowCountDown = 15;  // of the camp challenge texts: "xxx"

}  // namespace

COMPONENT(UICompeteResult, Component, FIELDS(picLoader, desc, timeCount));

void UICompeteResult::Show(const std::string& picture, const std::string& text) {
  picLoader->set_iconPath(picture);
  desc->SetText(text);
  picLoader->ShowData();
}

void UICompeteResult::OnShown() {
  time = kSeconds;
  // Freeing first keeps a second showing from running two timers that would both lower the same
  // count.
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &UICompeteResult::CountDown}, 0, 1);
}

void UICompeteResult::OnHidden() { GameTimer::Inst().FreeTimer(timer); }

void UICompeteResult::CountDown() {
  // From 15, fifteen ticks show 15 down to 1, and the sixteenth finds 0 and exits.
  if (time < 1) {
    Exit();
    return;
  }
  // Without the config row the text is built from an empty string, but the count still runs down.
  const auto row = ConfigMgr::GetUiCampChallengeUICfg(kRowCountDown);
  timeCount->SetText(Utility::getContentFromString(row ? row->notesContent : std::string(), time));
  --time;
}

void UICompeteResult::Exit() {
  GameTimer::Inst().FreeTimer(timer);
  GetNode()->Destroy();
  InstanceMgr::Inst().RequestInstanceLeave();
}

}  // namespace kelm
