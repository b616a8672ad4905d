/*
 * Plays one pooled effect under an anchor node that is kept from one use to the next. Create
 * places the anchor, asks for the prefab and starts the timers; the loaded copy is hung under the
 * anchor when it arrives. ReSet gives the copy back and parks the anchor for the next use.
 */
#include "ui/framework/effects/UIEffect.h"

#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Node.h"
#include "resources/ResMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {

void UIEffect::Init() { ResetParam(); }

void UIEffect::ReSet() {
  // Must come first: unloading needs the path, which ResetParam clears.
  Release();
  ResetParam();
}

void UIEffect::UnInit() {
  Release();
  if (effectBaseTran) effectBaseTran->Destroy();
}

// The timed calls need no cancelling: going back to the pool silences them.
void UIEffect::Create(const std::string& path, const Ref<Node>& tranParent, Vec3 pos, float destroyTime,
                      float callbackTime, Delegate<void()> callback) {
  // An empty path loads nothing, but the timers below still start.
  if (!path.empty()) {
    m_path = path;
    effectBaseTran->SetParent(tranParent);
    effectBaseTran->SetPosition(pos);
    ResMgr::Inst().Load(ABType::Prefab, FullPath(), {this, &UIEffect::EffectLoadCompleteCallBack}, false, true);
  }
  // Counted from this call, so loading time is part of the life. With 0 the effect stays until it
  // is removed through the manager.
  if (destroyTime != 0) GameTimer::Inst().AddCallBack({this, &UIEffect::OnLifeOver}, destroyTime);
  // With a time of 0 the callback is not even stored.
  if (callbackTime != 0) {
    destroyCallback = std::move(callback);
    GameTimer::Inst().AddCallBack({this, &UIEffect::OnCallbackDue}, callbackTime);
  }
}

void UIEffect::EffectLoadCompleteCallBack(const std::string& path, const Any& resource) {
  Ref<Node> copy = As<Node>(resource);
  if (!copy) {
    Log::Warning("No effect {0}", path);
    return;
  }
  // The anchor is gone if its window was destroyed meanwhile.
  if (!effectBaseTran) {
    // Nothing will own this copy, so it goes straight back to the resource manager.
    ResMgr::Inst().UnLoad(path, copy);
    return;
  }
  m_trans = copy;
  copy->SetParent(effectBaseTran);
  // The copy takes the layer of the node that the effect was placed under, so it must already hang
  // under the anchor here.
  Utility::SetLayer(effectBaseTran, effectBaseTran->Parent()->GetLayer());
  copy->SetLocalPosition(kZero);
  copy->SetLocalScale(kOne);
  copy->SetActive(true);
}

void UIEffect::OnLifeOver() {
  // RemoveEffect empties the Ref it is given, so it gets a local one.
  Ref<UIEffect> self = this;
  UIEffectMgr::Inst().RemoveEffect(self);
}

void UIEffect::OnCallbackDue() { destroyCallback(); }

std::string UIEffect::FullPath() const { return std::string(assertPath) + m_path; }

void UIEffect::Release() {
  if (m_trans) ResMgr::Inst().UnLoad(FullPath(), m_trans);
}

void UIEffect::ResetParam() {
  m_path.clear();
  destroyCallback = nullptr;
  // A destroyed window takes an anchor hanging in it along, so a new one is made when needed.
  if (!effectBaseTran) effectBaseTran = Node::Create("baseTran");
  // Parked under the manager's own node, the anchor no longer depends on the window it was last
  // used in.
  effectBaseTran->SetParent(UIEffectMgr::Inst().NoParentObj());
  effectBaseTran->ResetLocal();
  effectBaseTran->SetActive(true);
  Utility::DeleteAndHideChild(effectBaseTran);
}

}  // namespace kelm
