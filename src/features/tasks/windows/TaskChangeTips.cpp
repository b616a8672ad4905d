/*
 * Runs short lines on a ring of labels. AddText takes the next label and restarts its hold, Update
 * moves each started item through hold and then fade, and once nothing is running it rewinds the
 * ring and hides the overlay. OnCreated fills the items that both rely on; before that, AddText
 * drops its line.
 */
#include "features/tasks/windows/TaskChangeTips.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"

namespace kelm {
namespace {

constexpr int kLabelsUsed = 3;
constexpr float kHoldSeconds = 2;

}  // namespace

COMPONENT(TaskChangeTips, UIPrefabScript, FIELDS(_labels));

void TaskChangeTips::OnCreated() {
  _list.Clear();
  for (int i = 0; i < _labels.Count(); ++i) {
    _list.Add(tweenItem{.index = i});
    _labels[i]->SetText({});
  }
}

void TaskChangeTips::AddText(const std::string& text) {
  const int labels = std::min(kLabelsUsed, _list.Count());
  if (labels == 0) return;
  // With three labels s goes -1, 0, 1, 2, 0, so a fourth line replaces the oldest even while that
  // one still shows.
  s = s < labels - 1 ? s + 1 : 0;
  auto& item = _list[s];
  item.alpha = 1;
  item.start = 0;
  item.total = 1;
  item.time = 0;
  item.wait = kHoldSeconds;
  item.isStart = true;
  const auto& label = _labels[item.index];
  label->SetAlpha(1);
  label->SetText(text);
  if (!label->GetNode()->IsActiveSelf()) label->GetNode()->SetActive(true);
}

void TaskChangeTips::Update() {
  const float deltaTime = Clock::DeltaTime();
  bool running = false;
  for (auto& item : _list) {
    if (!item.isStart) continue;
    running = true;
    updateExec(item, deltaTime);
  }
  if (running) return;
  s = -1;
  TaskChangeTipsUI::Inst().SetActive(false);
}

bool TaskChangeTips::updateExec(tweenItem& item, float deltaTime) {
  // The frame that uses up the hold does not fade yet; its overshoot is dropped.
  if (item.wait > 0) {
    item.wait -= deltaTime;
    return false;
  }
  const auto& label = _labels[item.index];
  item.time += deltaTime;
  if (item.time < item.tweenTime) {
    label->SetAlpha(1 - item.time / item.tweenTime);
    return false;
  }
  item.time = item.tweenTime;
  item.isStart = false;
  label->SetText({});
  label->GetNode()->SetActive(false);
  return true;
}

}  // namespace kelm
