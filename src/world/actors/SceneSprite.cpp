/*
 * Places a sprite in the scene and keeps its minimap sign, name plate and speech bubble in step
 * with it. Init assembles the parts once, and ReSet and ReUse prepare the sprite for another
 * owner. A loaded model gives the collider size, from which the heights of plate and bubble
 * follow. Positions pass through OnSetMapPosition before they are applied, except those for the
 * UI.
 */
#include "world/actors/SceneSprite.h"

#include "core/time/GameTimer.h"
#include "engine/physics/BoxCollider.h"
#include "features/guild/GuildActivity.h"
#include "world/actors/ActorMgr.h"
#include "world/presentation/plates/sp2dBubble.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr float kFirstPlateHeight = 0.7f;
constexpr float kPlateGap = 0.1f;
constexpr float kBubbleGap = 0.3f;
// How far above a point the search for the ground begins.
constexpr float kGroundLift = 3;

}  // namespace

void SceneSprite::Init() {
  // The minimap sign doubles as the mark of an assembled sprite, so a repeated Init does nothing.
  if (!m_minimap) Assemble();
}

void SceneSprite::Assemble() {
  m_minimap = New<sp2dMinimapActor>();
  AddChild(m_minimap);
  // Runs before the plate is made, so that a subclass can set up its record first.
  OnInit();
  m_topInfo = creatTopInfo();
  AddChild(m_topInfo);
  // Set before the plate's own OnInit, so that the plate can already reach its sprite there.
  m_topInfo->target = this;
  m_topInfo->OnInit();
  updateTopInfoPos(kFirstPlateHeight);
}

void SceneSprite::OnInit() {}

Ptr<sp2dTopInfo> SceneSprite::creatTopInfo() { return New<sp2dTopInfo>(); }

void SceneSprite::ReSet() {
  colliderCenter = {0, 1, 0};
  colliderSize = kStandardSize;
  sceneId = 0;
  collider = nullptr;
  // The timer would not outlast the pool, and the next owner would go on saying the same thing.
  _bubbleCallBack();
  // Comes before the base class's reset, since RemFromWorld still compares this sprite's id with
  // the flag's.
  if (m_showtype == enumActorShowType::SceneMap) RemFromWorld();
  GameSprite::ReSet();
}

void SceneSprite::ReUse() {
  m_topInfo->ReUse();
  collider = nullptr;
}

bool SceneSprite::Update() {
  GameSprite::Update();
  if (m_bubble && m_bubble->visible()) m_bubble->Update(this);
  return true;
}

bool SceneSprite::OnLoadComplete(const Ref<Node>& model) {
  if (!GameSprite::OnLoadComplete(model)) return false;
  if (m_showtype == enumActorShowType::SceneMap) m_minimap->Update(this);
  if (model) MeasureCollider(*model);
  return true;
}

void SceneSprite::MeasureCollider(Node& model) {
  collider = model.GetComponent<BoxCollider>();
  if (!collider) {
    // Without a collider, a box of standard size is assumed. Its centre lies at half its height,
    // so that it stands on the ground.
    colliderCenter = {0, kStandardSize.y / 2, 0};
    colliderSize = kStandardSize;
    return;
  }
  collider->SetEnabled(m_showtype != enumActorShowType::UI);
  colliderCenter = collider->center;
  // The size is kept in world units: a box 2 high on a model scaled by 1.5 counts as 3.
  colliderSize = collider->size * model.WorldScale();
}

void SceneSprite::SetShowType(enumActorShowType showType) {
  m_showtype = showType;
  if (showType == enumActorShowType::SceneMap) {
    SetShowScene();
  } else if (showType == enumActorShowType::UI) {
    SetShowUI();
  } else {
    SetShowNull();
  }
}

void SceneSprite::SetShowNull() { ShowSigns(false); }
void SceneSprite::SetShowUI() { ShowSigns(false); }
void SceneSprite::SetShowScene() { ShowSigns(true); }

void SceneSprite::ShowSigns(bool shown) {
  m_minimap->set_visible(shown);
  m_topInfo->set_visible(shown);
}

void SceneSprite::updateTopInfoPos(float height) {
  const Ref<Node> holder = loadTransform() ? loadTransform()->Parent() : nullptr;
  // The plate's position is scaled by the holder, so the height is divided by that scale. For a
  // sprite 2 high under a scale of 0.5, (2 + 0.1) / 0.5 = 4.2, which appears as 2.1. With no
  // holder or a scale of 0, the given height is used as it is.
  if (holder && holder->LocalScale().y != 0) height = (GetHeight() + kPlateGap) / holder->LocalScale().y;
  m_topInfo->set_pos({0, height, 0});
}

float SceneSprite::GetHeight() const { return colliderSize.y; }
float SceneSprite::GetBubbleHeight() const { return GetHeight() + kBubbleGap; }

void SceneSprite::UpdateBubbleData() {}

void SceneSprite::UpdateBubbleData(const std::string& text, float seconds) {
  // Made at the first words and reused for later ones.
  if (!m_bubble) {
    m_bubble = New<sp2dBubble>();
    m_bubble->set_name("bubble");
    AddChild(m_bubble);
  }
  m_bubble->UpdateData(text, id());
  // The timer of the previous text has to go, or it would hide this one too early. If 5 seconds
  // are asked for when the old text has 1 left, the bubble still stays for 5.
  GameTimer::Inst().FreeTimer(timeUnit);
  timeUnit = GameTimer::Inst().CreateTimer({this, &SceneSprite::_bubbleCallBack}, seconds, 0);
}

void SceneSprite::_bubbleCallBack() {
  // Also called by ReSet, when the sprite may never have spoken.
  if (!m_bubble) return;
  m_bubble->set_visible(false);
  GameTimer::Inst().FreeTimer(timeUnit);
}

void SceneSprite::OnSetMapPosition(Vec3&) {}

void SceneSprite::SetPosition(Vec3 position) {
  // Takes the position by reference, so a subclass can correct it before it is applied.
  OnSetMapPosition(position);
  set_pos(position);
}

void SceneSprite::SetPosition(float x, float y, float z) {
  m_pos = {x, y, z};
  OnSetMapPosition(m_pos);
  set_pos(m_pos);
}

void SceneSprite::SetPositionUI(Vec3 position) { set_pos(position); }

bool SceneSprite::SetPositionMap(Vec3& position, float checkHeight, bool needset, float addHeight) {
  // The ground search runs in either case. When it fails, needset decides whether the sprite is
  // placed anyway or stays where it was.
  if (!MapMgr::getColliderPos(position, colliderHit, addHeight, checkHeight) && !needset) return false;
  OnSetMapPosition(position);
  set_pos(position);
  return true;
}

bool SceneSprite::SetPositionMap(float x, float y, float z, float checkHeight, float addHeight) {
  m_pos = {x, y, z};
  return SetPositionMap(m_pos, checkHeight, false, addHeight);
}

void SceneSprite::SetPositionMapAuto(float x, float y, float z, bool isnet) {
  // Before the scene has loaded there may be no ground to find, so the position is taken as given.
  if (!SceneMgr::Inst().IsLoadComplete()) {
    SetPosition(x, y, z);
    return;
  }
  m_pos = {x, y, z};
  // A position from the network is applied even if no ground is found there.
  SetPositionMap(m_pos, SceneMgr::downHeight, isnet, kGroundLift);
}

void SceneSprite::standOnMap() { SetPositionMap(m_pos, SceneMgr::downHeight, false, kGroundLift); }

float SceneSprite::distance(Vec3 point, float h) const { return ActorMgr::distance(m_pos - point, h); }

bool SceneSprite::isNowScene() const { return sceneId == SceneMgr::Inst().m_sceneID; }

void SceneSprite::AddToWorld(bool) {
  GuildActivity& activity = GuildActivity::Inst();
  // Only the sprite whose id is the current flag's is reported, and RemFromWorld makes the same
  // test to undo it.
  if (id() == activity.CurrentFlagCid()) activity.AddActorFlag(id());
}

void SceneSprite::RemFromWorld() {
  GuildActivity& activity = GuildActivity::Inst();
  if (id() == activity.CurrentFlagCid()) activity.DisposeFlagSpriteL();
}

bool SceneSprite::isRelease() const { return false; }

}  // namespace kelm
