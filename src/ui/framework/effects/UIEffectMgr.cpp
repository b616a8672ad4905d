#include "ui/framework/effects/UIEffectMgr.h"

#include <algorithm>

#include "core/time/GameTimer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "features/emblems/MainFloatTip.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/screen/ClearPlace.h"
#include "ui/framework/tips/BaseTipsUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

// Effects are removed from inside callbacks and hooks, so they go back to the pool a moment later.
constexpr float kRecycleDelay = 0.01f;

bool UIEffectMgr::Init() {
  NoParentObj();
  return true;
}

bool UIEffectMgr::UnInit() {
  m_floating.Clear();
  m_listEffect.Clear();
  effList.Clear();
  m_effectPool.Clear();
  return true;
}

Ref<Node> UIEffectMgr::NoParentObj() {
  if (!noParenObj) {
    noParenObj = Node::Create("uiEffectObjs");
    noParenObj->KeepAcrossScenes();
    noParenObj->SetLayer(Layer::kUI);
  }
  return noParenObj;
}

Ref<UIEffect> UIEffectMgr::CreateEffect(const std::string& path, const Ref<Node>& tranParent, float destroyTime,
                                        float callbackTime, Delegate<void()> callback) {
  const Ref<Node> parent = tranParent ? tranParent : NoParentObj();
  return Play(path, parent, parent->Position(), destroyTime, callbackTime, std::move(callback));
}

Ref<UIEffect> UIEffectMgr::CreateEffect(const std::string& path, Vec3 pos, float destroyTime, float callbackTime,
                                        Delegate<void()> callback) {
  return Play(path, NoParentObj(), pos, destroyTime, callbackTime, std::move(callback));
}

Ref<UIEffect> UIEffectMgr::Play(const std::string& path, const Ref<Node>& parent, Vec3 pos, float destroyTime,
                                float callbackTime, Delegate<void()> callback) {
  const Ptr<UIEffect> effect = m_listEffect.Add(m_effectPool.Malloc());
  effect->Create(path, parent, pos, destroyTime, callbackTime, std::move(callback));
  return effect;
}

void UIEffectMgr::RemoveEffect(Ref<UIEffect>& effect, bool removeCallback) {
  const int index = m_listEffect.IndexOf(std::exchange(effect, nullptr).Get());
  if (index < 0) return;
  const Ptr<UIEffect> removed = effList.Add(m_listEffect.RemoveAt(index));
  if (removeCallback) removed->destroyCallback = nullptr;
  GameTimer::Inst().AddCallBack({this, &UIEffectMgr::RecycleOldest}, kRecycleDelay);
}

void UIEffectMgr::RecycleOldest() {
  if (!effList.IsEmpty()) m_effectPool.Free(effList.RemoveAt(0));
}

void UIEffectMgr::AddFloatTip(const std::string& path, const std::string& text, bool addtoQueue) {
  if (UIMgr::Inst().GetWinShow(WinID::Share)) return;
  const auto take = [=, this](const std::string&, const Any& copy) {
    TakeFloatTip(Cast<Node>(copy), text, addtoQueue);
  };
  ResMgr::Inst().Load(ABType::Prefab, path, {this, take}, false, true);
}

void UIEffectMgr::TakeFloatTip(const Ref<Node>& node, const std::string& text, bool addtoQueue) {
  const Ref<MainFloatTip> tip = node->GetComponent<MainFloatTip>();
  tip->desc->SetText(text);
  if (addtoQueue) {
    node->SetActive(false);
    tipQueue.Add(tip);
  } else {
    tip->Show();
    StandApart(tip);
  }
}

void UIEffectMgr::Update() {
  if (!currentTip && !tipQueue.IsEmpty()) {
    currentTip = tipQueue.RemoveAt(0);
    if (currentTip) {
      currentTip->SetActive(true);
      StandApart(currentTip);
      // Bound to the tip, so that the time of one that was dropped cannot cut the next one short.
      GameTimer::Inst().AddCallBack({currentTip, &MainFloatTip::Close}, currentTip->showTime);
    }
  }
  KeepClearOfTipsPanels();
}

// Tips that are on the screen together stand side by side in their row, centred as one, so that each is read; a tip
// alone keeps the place its template gives it. A row too wide to be centred ends where the main screen's context
// button begins (the button to talk, gather or fish, right of and below the hero), and reaches further left.
void UIEffectMgr::StandApart(const Ref<MainFloatTip>& shown) {
  constexpr float kGap = 16;
  constexpr float kRowEnd = 164;
  m_floating.RemoveIf([](const Ref<MainFloatTip>& tip) { return !tip || !tip->GetNode()->IsActiveInHierarchy(); });
  m_floating.Add(shown);
  if (m_floating.Count() < 2) return;
  List<Bounds> drawn;
  float width = -kGap;
  for (const Ref<MainFloatTip>& tip : m_floating) {
    drawn.Add(SubtreeBounds(*tip->GetNode()));
    width += drawn.Last().size.x + kGap;
  }
  float left = std::min(-width / 2, kRowEnd - width);
  for (int i = 0; i < m_floating.Count(); ++i) {
    // The box is in the tip's own space, so its middle is an offset from the tip's origin.
    m_floating[i]->GetNode()->SetLocalX(left + drawn[i].size.x / 2 - drawn[i].center.x);
    left += drawn[i].size.x + kGap;
  }
}

// A tips panel stands beside the widget that the player touched, which may be where the notices' row stands, and a
// window's buttons may stand there too: the row moves as one to the nearest place above or below the shown panels and
// buttons that leaves all of them seen, and goes back to its own place once they close.
void UIEffectMgr::KeepClearOfTipsPanels() {
  constexpr float kGap = 6;
  m_floating.RemoveIf([](const Ref<MainFloatTip>& tip) { return !tip || !tip->GetNode()->IsActiveInHierarchy(); });
  if (m_floating.IsEmpty()) return;
  const Ref<Node> space = m_floating.First()->GetNode()->Parent();
  if (!space) return;
  List<Bounds> panels;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    const Ref<BaseTipsUi> panel = UIMgr::Inst().GetWin<BaseTipsUi>(static_cast<WinID>(id));
    if (!panel || !panel->GetNode()->IsActiveInHierarchy()) continue;
    const Bounds drawn = SubtreeBounds(*panel->GetNode(), *space);
    if (drawn.size.x > 0 && drawn.size.y > 0) panels.Add(drawn);
  }
  panels.AddAll(ShownWindowButtons(*space));
  // Where each notice's template puts it.
  const auto home = [&](const MainFloatTip& tip) {
    Bounds drawn = SubtreeBounds(*tip.GetNode(), *space);
    drawn.center.y -= tip.GetNode()->LocalPosition().y - tip.HomeY();
    return drawn;
  };
  Bounds row = home(*m_floating.First());
  for (const Ref<MainFloatTip>& tip : m_floating) row.Encapsulate(home(*tip));
  const float shift = ClearShift(row, panels.View(), kGap);
  for (const Ref<MainFloatTip>& tip : m_floating) tip->GetNode()->SetLocalY(tip->HomeY() + shift);
}

List<Ref<Node>> UIEffectMgr::ShownFloatTips() const {
  List<Ref<Node>> shown;
  for (const Ref<MainFloatTip>& tip : m_floating) {
    if (tip && tip->GetNode()->IsActiveInHierarchy()) shown.Add(tip->GetNode());
  }
  return shown;
}

void UIEffectMgr::RemoveAllFloat() {
  if (!currentTip) return;
  currentTip->Close();
  for (const Ref<MainFloatTip>& waiting : std::exchange(tipQueue, {})) {
    if (waiting) waiting->Close();
  }
}

}  // namespace kelm
