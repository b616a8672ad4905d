/*
 * Drives the life of an actor's body, from a changed appearance to a loaded model and back to
 * none. SetModelVisible compares the wanted path with the loaded one and hides, reloads or
 * recolours. A new body passes through mainLoadComplete, and its remaining parts are loaded once
 * getAnimatorCallback finds the animator ready. _clearAll undoes all of this before a body is
 * given up, while the actor's own look and ice last until Reset.
 */
#include "world/presentation/model/ActorRes.h"

#include "world/presentation/model/BodyColours.h"

#include "core/utility/Nodes.h"
#include "engine/animation/Animator.h"
#include "features/settings/SettingData.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorAnimatorScript.h"
#include "world/actors/ActorEffectCache.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"
#include "world/actors/Ride.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/AvataScript.h"
#include "world/presentation/model/ResAnchor.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/presentation/rendering/QuadShadowRender.h"

namespace kelm {

// The answers of needHide.
constexpr int kMayShow = -1;
constexpr int kMustShow = 0;
constexpr int kMustHide = 1;

// The owner may still be under construction, so its reference is stored here and nothing is called
// on it.
ActorRes::ActorRes(Actor& owner) : mpOwner(owner), m_ride(New<Ride>()), _cache(New<ActorEffectCache>()) {
  m_ride->loadComplete = {this, &ActorRes::_onloadRide};
}

ActorRes::~ActorRes() = default;

bool ActorRes::IsOnSceneMap() const { return mpOwner.getShowType() == enumActorShowType::SceneMap; }

bool ActorRes::IsOtherPlayerOnMap() const {
  return IsOnSceneMap() && mpOwner.m_enumSceneType == enumSceneSpriteType::REMOTEPLAYER;
}

const Ref<Node>& ActorRes::Body() const { return mpOwner.loadGameObject(); }

const Property& ActorRes::Facade() const { return *mpOwner.GetProperty(); }

void ActorRes::PlacePlate() {
  constexpr float kHeightWithoutBody = 1.5f;
  mpOwner.updateTopInfoPos(kHeightWithoutBody);
}

void ActorRes::UpdateData(bool updateTop) {
  if (updateTop) mpOwner.GetTopInfo()->updateAll();
  if (IsOtherPlayerOnMap()) {
    // Only marks the change. UpdateModel acts on it, as it knows whether this player fits within
    // the limit.
    _upRes = true;
  } else {
    SetModelVisible(true);
  }
}

void ActorRes::SetModelVisible(bool visible) {
  _modelv = visible;
  eeRender.reset();
  // A player left out by the limit on players drawn loses the plate too.
  if (IsOtherPlayerOnMap()) mpOwner._updateTopVisible();
  if (!visible) {
    HideBody();
  } else if (Facade().resBody != mpOwner.loadPath()) {
    // Runs before SetPath because it still needs the old path and body to clean up.
    _clearAll(false);
    mpOwner.SetPath(Facade().resBody, false, true);
  } else if (Body()) {
    // The same model for another wearer, as the talk window's figure for the next speaker, in that one's clothes.
    BodyColours::Apply(*Body(), Facade().bodyColours);
    Utility::SetLayer(Body(), mpOwner.layer());
    // If the path is the same but the body has not arrived, no branch runs: mainLoadComplete reads
    // the colours afresh when it does.
    LoadNext();
  }
}

void ActorRes::HideBody() {
  if (!mpOwner.loadPath().empty()) {
    _clearAll(true);
    PlacePlate();
  }
  if (IsOnSceneMap()) mpOwner.GetMinimap()->Update(&mpOwner);
}

// The exemption is tested before the limit. With a limit of 10, a count of 9 may show and a count
// of 10 must hide.
int ActorRes::needHide(int count) const {
  if (!IsOtherPlayerOnMap()) return kMayShow;
  if (GameData::needShowModel(mpOwner.id())) return kMustShow;
  if (count == -1) count = ActorMgr::Inst().getPlayerModelCount();
  return count >= SettingData::Inst().sameScreenNumber ? kMustHide : kMayShow;
}

bool ActorRes::UpdateModel(int count) {
  const bool shown = needHide(count) != kMustHide;
  // The exchange stands first so that short-circuiting cannot skip clearing the flag, which would
  // cause a second refresh on the next call.
  if (std::exchange(_upRes, false) || shown != _modelv) SetModelVisible(shown);
  return shown;
}

void ActorRes::SetBodyScale(float x, float y, float z) { mpOwner.set_scale({x, y, z}); }

void ActorRes::mainLoadComplete(const Ref<Node>& model) {
  BodyColours::Apply(*model, Facade().bodyColours);
  m_anchor = model->GetComponent<ResAnchor>();
  // Makes the next getAnimatorCallback count as a first poll for this body.
  _tmpa = nullptr;
  PlacePlate();
  // Now, and not only once the animator is ready, or an invisible actor would be seen for a moment.
  if (!_visible) ShowLook(m_look);
  if (mpOwner.isHuman) {
    getAnimatorCallback();
    if (!IsOnSceneMap()) QuadShadowRender::RmvQuadShadow(model);
    _onAffect(model);
  }
  _cache->reAdd(mpOwner);
  SEIce::Cover(mpOwner.transform());
}

// An animator is accepted at the second poll at the earliest, even if it is initialised at the
// first. A body without an animator is done at once. The owner's script stays enabled for as long
// as the answer is false.
bool ActorRes::getAnimatorCallback() {
  const bool isFirstPoll = !_tmpa;
  _tmpa = Body() ? Body()->GetComponent<Animator>() : nullptr;
  const bool done = Body() && (!_tmpa || (!isFirstPoll && _tmpa->IsInitialized()));
  mpOwner.animatorScript->SetEnabled(!done);
  if (!done) return false;

  if (_tmpa) OnAnimatorReady();
  mpOwner.loadCompleteAnimator(&mpOwner);
  LoadNext();
  // Readying the animator set it going.
  SEIce::Cover(mpOwner.transform());
  return true;
}

void ActorRes::OnAnimatorReady() {
  // Emptying _tmpa here ends the wait, and getAnimator has an answer from now on.
  m_mainAnimator = std::exchange(_tmpa, nullptr);
  mpOwner.GetFSM()->SetAnimatorData(m_mainAnimator);
  m_mainAnimator->SetFloat("Speed", 1);
  if (IsOnSceneMap() && (IsOtherPlayerOnMap() || mpOwner.m_enumSceneType == enumSceneSpriteType::PLAYER)) {
    _avaScript = AvataScript::initAt(Body(), Facade().prof(), mpOwner.transform());
  }
}

// Anchors belong to the old model and must not be asked for once it is gone. Until the next body
// arrives, the lookups below fall back to the owner's node or position.
void ActorRes::onChangeBody() {
  m_anchor = nullptr;
  if (const Ref<AvataScript> turn = std::exchange(_avaScript, nullptr)) turn->Reset();
}

// Models are reused by other actors, so each leaves as it came.
void ActorRes::_clearAll(bool setpathnull) {
  _cache->changebody(mpOwner);
  eeRender.reset();
  // Has to run while the body is still there, since it restores that body's materials and removes
  // its outline.
  ClearLooks();
  if (mpOwner.loadPath().empty()) return;

  m_mainAnimator = nullptr;
  _tmpa = nullptr;
  if (mpOwner.animatorScript) mpOwner.animatorScript->SetEnabled(false);
  if (mpOwner.GetFSM()) mpOwner.GetFSM()->ClearAnimator();
  updateRideState(false);
  m_ride->ClearLoadData();
  ClearActorAsset();
  ShowEquipEffects("", "");
  onChangeBody();
  // Comes last, as the steps above work on the loaded model. When false is passed, the path is
  // left for the SetPath that follows; when true, the emptied path tells HideBody that nothing is
  // loaded.
  if (setpathnull) mpOwner.ClearLoadData();
}

void ActorRes::Reset() {
  _clearAll(true);
  // _clearAll has only taken the ice off the body. This also cancels its timer, so it cannot cover
  // the next one.
  if (const Ref<Node>& node = mpOwner.transform()) SEIce::End(node);
  _visible = true;
  m_look = Look::Solid;
  SetBodyScale(1, 1, 1);
  _cache->reset();
}

bool ActorRes::UnInit() {
  Reset();
  return true;
}

// Null both when there is no body and when the body lacks this anchor, so callers have to check.
Ref<Node> ActorRes::GetAnchorTransFormNull(int index) const {
  return m_anchor ? m_anchor->GetAnchorNull(static_cast<enumResAnchor>(index)) : nullptr;
}

Ref<Node> ActorRes::GetAnchorTransForm(int index) const {
  const Ref<Node> anchor = GetAnchorTransFormNull(index);
  return anchor ? anchor : mpOwner.transform();
}

Vec3 ActorRes::GetAnchor(int index) const {
  const Ref<Node> anchor = GetAnchorTransFormNull(index);
  return anchor ? anchor->Position() : mpOwner.pos();
}

void ActorRes::cacheAdd(const Ref<Effect>& effect, int index) { _cache->addAnchor(effect, index); }

bool ActorRes::avataScriptOpen() const { return static_cast<bool>(_avaScript); }

void ActorRes::avataScriptLookAt(Vec3 target) {
  if (_avaScript) _avaScript->LookAt(target);
}

void ActorRes::avataScriptReset() {
  if (_avaScript) _avaScript->LookReset();
}

}  // namespace kelm
