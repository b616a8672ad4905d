#include "hud/gaintips/GainLinesUI.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/screen/ClearPlace.h"

namespace kelm {

COMPONENT(GainLinesUI, UIPrefabScript);

constexpr float kRise = 10;
constexpr float kShownSeconds = 2;

void GainLinesUI::OnCreated() {
  m_homeY = GetNode()->LocalPosition().y;
  _list.Clear();
  for (int index = 0; index < LabelCount(); ++index) {
    _list.Add({.index = index});
    Empty(index);
  }
}

void GainLinesUI::Update() {
  for (GainLineSlot& slot : _list) {
    if (!slot.isStart && HasQueued()) {
      startExec(slot);
      ShowNext(slot.index);
    }
  }
  bool running = false;
  for (GainLineSlot& slot : _list) {
    if (!slot.isStart) continue;
    running = true;
    updateExec(slot);
  }
  if (!running) {
    if (const auto overlay = data<UIprefabMgr>()) overlay->SetActive(false);
    return;
  }
  KeepClear();
}

// The lines stand beside the hero, where a window's buttons may be, an instance's result panel, and a banner that
// moved aside for them: the lines move as one to the nearest place above or below them that leaves them all seen, and
// go back once they are gone.
void GainLinesUI::KeepClear() {
  constexpr float kGap = 6;
  const Ref<Node> node = GetNode();
  const Ref<Node> space = node->Parent();
  if (!space) return;
  List<Bounds> others = ShownWindowButtons(*space);
  const auto add = [&](const Node& other) {
    const Bounds drawn = SubtreeBounds(other, *space);
    if (drawn.size.x > 0 && drawn.size.y > 0) others.Add(drawn);
  };
  for (const Ref<Node>& notice : UIEffectMgr::Inst().ShownFloatTips()) add(*notice);
  // An instance's result panel is read whole, its title, its words and its count-down, not only its buttons.
  if (const Ref<IWin> result = UIMgr::Inst().GetWin(WinID::InstanceResult);
      result && result->GetNode()->IsActiveInHierarchy()) {
    add(*result->GetNode());
  }
  Bounds home = SubtreeBounds(*node, *space);
  if (home.size.x <= 0 || home.size.y <= 0) return;
  home.center.y -= node->LocalPosition().y - m_homeY;
  node->SetLocalY(m_homeY + ClearShift(home, others.View(), kGap));
}

void GainLinesUI::startExec(GainLineSlot& slot) {
  slot.alpha = 1;
  slot.start = 0;
  slot.total = 1;
  slot.time = 0;
  slot.wait = kShownSeconds;
  const Ref<Node> widget = WidgetNode(slot.index);
  slot.pos = widget->LocalPosition();
  slot.destPos = slot.pos + Vec3(0, kRise, 0);
  Fade(slot.index, 1);
  slot.isStart = true;
  if (!widget->IsActiveSelf()) widget->SetActive(true);
}

bool GainLinesUI::updateExec(GainLineSlot& slot) {
  const Ref<Node> widget = WidgetNode(slot.index);
  const float delta = Clock::DeltaTime();
  if (slot.wait > 0) {
    slot.wait -= delta;
    // Climbs at a pace that grows with the time waited, so it is up within a fraction of a second.
    widget->SetLocalPosition(MoveTowards(widget->LocalPosition(), slot.destPos, 5 * (kShownSeconds - slot.wait)));
    return false;
  }
  slot.time += delta;
  if (slot.time < slot.tweenTime) {
    Fade(slot.index, 1 - slot.time / slot.tweenTime);
    return false;
  }
  slot.time = slot.tweenTime;
  slot.isStart = false;
  Empty(slot.index);
  widget->SetLocalPosition(slot.pos);
  if (widget->IsActiveSelf()) widget->SetActive(false);
  return true;
}

void GainLinesUI::ResetItem(GainLineSlot& slot) {
  if (!slot.isStart) return;
  slot.time = slot.tweenTime;
  slot.wait = 0;
  slot.isStart = false;
  Empty(slot.index);
  Fade(slot.index, 1);
  const Ref<Node> widget = WidgetNode(slot.index);
  widget->SetLocalPosition(slot.pos);
  if (widget->IsActiveSelf()) widget->SetActive(false);
}

void GainLinesUI::Clear() {
  ClearQueue();
  for (GainLineSlot& slot : _list) ResetItem(slot);
}

bool GainLinesUI::sort(const GainLineSlot& a, const GainLineSlot& b) {
  if (a.time != b.time) return a.time > b.time;
  return a.wait < b.wait;
}

}  // namespace kelm
