/*
 * Moves chat lines from the BarrageMgr queue onto four lanes, with one copy of a template node per
 * line. Free lanes wait in stack_index; a launched lane leaves that list and counts down in time
 * until Update puts it back at the end. Update launches at most one line per call, so several
 * waiting lines start over successive updates.
 */
#include "features/chat/broadcast/BarrageUI.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "features/chat/ChatItem.h"
#include "features/chat/broadcast/BarrageMgr.h"
#include "features/chat/broadcast/BarrageMoveItemUI.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(BarrageUI, IWin, FIELDS(moveObj));

namespace {

constexpr float kRest = 0.5f;

}  // namespace

bool BarrageUI::Init() {
  moveObj->SetActive(false);
  return IWin::Init();
}

void BarrageUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  destroyFlag = false;
  CallAfter(kRest, {this, &BarrageUI::FirstShow});
}

void BarrageUI::Close() {
  destroyFlag = true;
  CancelCall({this, &BarrageUI::FirstShow});
  IWin::Close();
  UIMgr::Inst().Destroy(WinID::Barrage);
}

void BarrageUI::FirstShow() {
  CancelCall({this, &BarrageUI::FirstShow});
  Show();
}

void BarrageUI::Show() {
  BarrageMgr& barrage = BarrageMgr::Inst();
  // Checked before the queue is touched, so a line that finds no free lane stays at its head for a
  // later call.
  if (destroyFlag || StackIndex().IsEmpty()) return;
  const Ptr<ChatItem> item = barrage.GetCurrentBarrageInfo();
  if (!item) return;
  barrage.RemoveCurrentBarrage();
  const int lane = StackIndex().RemoveAt(0);
  state.at(lane) = false;
  const Ref<Node> line = moveObj->GetNode()->Instantiate(moveObj->Parent());
  line->SetActive(true);
  time.at(lane) = line->GetComponent<BarrageMoveItemUI>()->BindData(item, lane);
  // A line that takes no time to clear its start (no text, or no speed) must not hold its lane for good.
  if (time.at(lane) <= 0) {
    time.at(lane) = 0;
    StackIndex().Add(lane);
  }
}

int BarrageUI::GetCurrentIndex() const { return stack_index.IsEmpty() ? -1 : stack_index[0]; }

void BarrageUI::SetCurrentState(int lane, bool idle) {
  if (lane >= 0 && lane < kLanes) state.at(lane) = idle;
}

bool BarrageUI::VerifyState() const {
  for (const bool idle : state) {
    if (idle) return true;
  }
  return false;
}

List<int>& BarrageUI::StackIndex() { return stack_index; }

void BarrageUI::Update() {
  for (int lane = 0; lane < kLanes; ++lane) {
    // Zero marks a lane that is not counting down; without this test a free lane would join the
    // list again at every update. A lane at 0.02 with a step of 0.03 falls to -0.01, is reset to 0
    // and is added once.
    if (time.at(lane) <= 0) continue;
    time.at(lane) -= Clock::DeltaTime();
    if (time.at(lane) > 0) continue;
    time.at(lane) = 0;
    StackIndex().Add(lane);
  }
  if (!StackIndex().IsEmpty() && BarrageMgr::Inst().GetCurrentBarrageInfo()) Show();
}

}  // namespace kelm
