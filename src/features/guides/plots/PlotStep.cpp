/*
 * Waits for a step's time point on the fixed tick, then runs the one routine that its type
 * selects; the routines here work on the plot's figures. Steps meet only through the timeline's
 * EntityDict: an adding step enters its figure there once the model has loaded, and later steps
 * with the same instance id wait for that entry. Its State keeps walks and actions apart, since
 * both wait for idle, take the figure, and set it idle again at their end. Loader callbacks can
 * run after their step is gone, so they work on captured values.
 */
#include "features/guides/plots/PlotStep.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Nodes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/PlotDialog.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guides/plots/TFTrackTF.h"
#include "features/guides/plots/TrackCamera.h"
#include "features/tasks/npc/NpcBubble.h"
#include "protocol/Plot.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ResAnchor.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

COMPONENT(PlotStep, Component);

namespace {

constexpr std::string_view kBubble = "UI/Prefab/Npc/bubble";
// At this scale 100 units of the bubble's layout measure one unit of the node it hangs on.
constexpr Vec3 kBubbleScale{0.01f, 0.01f, 0.01f};
constexpr Vec3 kBubbleAt{0, 2, 0};
// A point reached: the ground below a point, found twice, and a model's place in the world, differ by a little.
constexpr float kArrived = 0.001f;

}  // namespace

Vec3 PlotStep::ToVec(const Vector3DB& point) { return {point.x(), point.y(), point.z()}; }

void PlotStep::CastPosition(Vec3& point) {
  // The ray starts 3 above the point and is 10 long, so it finds ground from 3 above to 7 below. A
  // point at height 5 is tested from 8 down to -2; ground at -4 is out of reach and the height
  // stays 5.
  const auto hit = Physics::Raycast({point + kUp * kRayAbove, kDown}, kRayLength, 1u << Layer::kGround);
  if (hit) point.y = hit->point.y;
}

std::string PlotStep::WithPlayerName(const std::string& text) {
  const auto& property = GameData::Inst().m_playerProperty;
  return property ? ReplaceAll(text, "player", property->name) : text;
}

void PlotStep::FixedStep() {
  if (Executed || !Data) return;
  // During the delay the clock stands still: a camera path starts on its first tick whatever its
  // time point, and the other types begin counting only when the delay is over.
  if (PlotAnimation::Inst().Delay) {
    if (Data->StepType() != static_cast<uint32_t>(EPlotStepType::CAMERAPATH)) return;
  } else {
    TotalTime += Clock::kFixedDeltaTime;
    if (TotalTime < Data->TimePoint()) return;
  }
  // Set before the routine starts, because a routine can run for many ticks and FixedStep must not
  // start it again.
  Executed = true;
  StartRoutine(Execute());
}

void PlotStep::OnDestroyed() {
  // PlayerMove removes its listener when the walk is done. A step destroyed in mid-walk never gets
  // that far, so the listener is taken off here as well.
  GameEvent::Inst().RemoveEventListener(enumGameEvent::ArrivedMapPoint, {this, &PlotStep::ArrivedMapPointEvent});
}

Routine PlotStep::Execute() {
  switch (static_cast<EPlotStepType>(Data->StepType())) {
    case EPlotStepType::ADDMONSTER:
    case EPlotStepType::ADDNPC:
      AddEntity();
      break;
    case EPlotStepType::ENTITYMOVE:
      // A walk and an action both drive the figure's animation and place, so they also wait for
      // idle. Two such steps for one figure run one after the other, even when their time points
      // overlap.
      co_await WaitForEntity(true);
      co_await EntityMove();
      break;
    case EPlotStepType::ENTITYACTION:
      co_await WaitForEntity(true);
      co_await EntityAction();
      break;
    case EPlotStepType::ENTITYEFFECT:
      // An effect may start while the figure walks or acts, so its presence is enough; the same
      // goes for a message.
      co_await WaitForEntity(false);
      co_await EntityEffect();
      break;
    case EPlotStepType::SCENEEFFECT:
      SceneEffect();
      break;
    case EPlotStepType::ENTITYMESSAGE:
      co_await WaitForEntity(false);
      co_await EntityMessage();
      break;
    case EPlotStepType::PLAYEREFFECT:
      co_await PlayerEffect();
      break;
    case EPlotStepType::PLAYERMOVE:
      co_await PlayerMove();
      break;
    case EPlotStepType::PLAYERACTION:
      playPlayerAction();
      break;
    case EPlotStepType::PLOTEND:
      PlotEnd();
      break;
    case EPlotStepType::CAMERAPATH:
      CameraPath();
      break;
    case EPlotStepType::PLAYERMESSAGE:
      co_await PlayerMessage();
      break;
    case EPlotStepType::PLAYAUDIO:
      PlayAudio();
      break;
    case EPlotStepType::PLOTDIALOG:
      co_await RPlotDialog();
      break;
    case EPlotStepType::UIEFFECT:
      RUIEffect();
      break;
    case EPlotStepType::TITLEMSG:
      RTitleMsg();
      break;
    case EPlotStepType::CAMERAEFFECT:
      RCamEff();
      break;
    case EPlotStepType::CAMERAANI:
      co_await CameraAni(false);
      break;
    case EPlotStepType::INSERTTITLE:
      InsertTitleMsg();
      break;
    case EPlotStepType::ONE:
      co_await CameraAni(true);
      break;
    default:
      break;  // a type of a newer tool
  }
}

// A figure that never comes keeps the step waiting until the plot ends.
Routine PlotStep::WaitForEntity(bool idle) {
  const auto ready = [this, idle] {
    // Looked up anew on each frame, since the adding step enters the figure only when its model
    // has loaded, and a later figure may take over the id.
    const PlotTimeLine::EntityState* entity = Plot ? Plot->EntityDict.Find(Data->EntityInstId()) : nullptr;
    return entity && entity->L && (!idle || entity->State == PlotTimeLine::kIdle);
  };
  while (!ready()) co_await WaitFrame();
}

Ref<Node> PlotStep::Model() const {
  const PlotTimeLine::EntityState* entity = Plot ? Plot->EntityDict.Find(Data->EntityInstId()) : nullptr;
  return entity && entity->L ? entity->L->loadGameObject() : nullptr;
}

Ref<Animator> PlotStep::ModelAnimator() const {
  const Ref<Node> model = Model();
  return model ? model->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
}

void PlotStep::PlayAudio() {
  if (Data->AudioId() != 0) AudioMgr::Inst().PlayEffectId(kPlotSounds, Data->AudioId(), nullptr, 1, 1);
}

// Callers set loadComplete first and the path last, so the callback is in place before the load
// begins.
Ptr<SpriteL> PlotStep::NewUnderStage() {
  const Ptr<SpriteL> sprite = New<SpriteL>();
  sprite->isLoadNow = true;
  sprite->unloadDestroyRes = true;
  Stage::inst()->AddChild(sprite);
  return sprite;
}

void PlotStep::AddEntity() {
  std::string path;
  if (Data->StepType() == static_cast<uint32_t>(EPlotStepType::ADDNPC)) {
    // An id without a config row leaves the path empty, which ends in the warning below and no
    // figure.
    if (const auto npc = ConfigMgr::GetNpcNpcCfg(static_cast<int>(Data->EntityConfigId()))) path = npc->npcRes;
  } else if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(Data->EntityConfigId()))) {
    path = monster->monsterResource;
  }
  if (path.empty() || !Data->has_InitPoint() || !Data->has_InitEuler()) {
    Log::Warning("plot step {0} cannot add figure {1}", Data->Index(), Data->EntityConfigId());
    return;
  }
  const Ptr<SpriteL> sprite = NewUnderStage();
  // The step may be gone when the model comes: only what is captured here is used.
  sprite->loadComplete = [plot = Plot, weak = std::weak_ptr(sprite.Shared()), data = *Data](const Ref<GOloader>&,
                                                                                            const Ref<Node>& model) {
    const Ptr<SpriteL> sprite(weak.lock());
    if (!sprite) return true;
    if (!model || !plot) {
      sprite->Destroy();
      return true;
    }
    if (data.AudioId() != 0) AudioMgr::Inst().PlayEffectId(kPlotSounds, data.AudioId(), nullptr, 1, 1);
    Utility::SetLayer(model, LayerStatic::layerActor);
    model->SetName(std::to_string(data.EntityInstId()));
    model->SetPosition(ToVec(data.InitPoint()));
    model->SetEuler(ToVec(data.InitEuler()));
    // Entered only after the model has been named and placed, because this entry is what waiting
    // steps look for. If the id is already taken, the timeline keeps the earlier loader and
    // destroys it when the plot is released.
    plot->ReplaceEntity(data.EntityInstId(), {.L = sprite, .State = PlotTimeLine::kIdle});
    if (const Ref<Animator> animator = model->GetComponentInChildren<Animator>(Inactive::Include)) {
      animator->SetInteger("ToState", kToState);
    }
    return true;
  };
  sprite->SetPath(path);
}

// Walks the figure through MovePoints in order. For each way point it asks for one navigation
// path, then follows that path's corners by one stretch a frame until the figure stands on the way
// point, and only then asks for the next path.
Routine PlotStep::EntityMove() {
  // This reference is used only before the first wait. The table can change during the walk, so
  // the entry is looked up again at the end.
  PlotTimeLine::EntityState& entity = Plot->EntityDict[Data->EntityInstId()];
  entity.State = PlotTimeLine::kMoving;
  const Ref<Node> model = Model();
  if (const Ref<Animator> animator = ModelAnimator()) animator->CrossFade("run", kFadeSeconds);
  const float speed = Data->MoveSpeed();
  List<Vec3> path;
  List<int> flags;
  path.Resize(kPathPoints);
  flags.Resize(kPathPoints);
  int pathCount = 0;
  int pathIndex = 0;
  int wayPoint = 0;
  const int wayPoints = Data->MovePoints().Count();
  // Without way points the loop below is skipped, and the figure goes back to idle without waiting
  // a frame.
  Vec3 target = wayPoints > 0 ? ToVec(Data->MovePoints()[0]) : kZero;
  CastPosition(target);
  bool askPath = true;
  while (wayPoints > 0 && model) {
    if (askPath) {
      askPath = false;
      pathIndex = 0;
      pathCount = 0;
      if (!MapMgr::Inst().GetNavPath(model->Position(), target, path, flags, pathCount) || pathCount <= 0) {
        // With no way there the figure stops where it stands.
        break;
      }
      // The path's end need not match the grounded way point exactly. Without this the figure
      // could stop at the path's last corner, further than kArrived from the target, and the walk
      // would never move on.
      path[pathCount - 1] = target;
    }
    if (Distance(model->Position(), target) < kArrived) {
      if (++wayPoint >= wayPoints) break;
      target = ToVec(Data->MovePoints()[wayPoint]);
      CastPosition(target);
      askPath = true;
      // No frame is spent here: the path to the next way point is asked for at once, so the figure
      // does not pause at each point.
      continue;
    }
    Vec3 leg = path[pathIndex];
    CastPosition(leg);
    // A walk without a speed goes from point to point, one a frame.
    const float reach = speed * Clock::DeltaTime();
    const Vec3 from = model->Position();
    // At speed 3 and a frame of 0.02 s the reach is 0.06. A corner 0.05 away is taken exactly and
    // the next one becomes the goal; with a corner 0.5 away the figure moves 0.06 towards it. What
    // is left of the reach at a corner is not carried over.
    if (reach <= 0 || Distance(from, leg) < reach) {
      model->SetPosition(leg);
      if (pathIndex + 1 < pathCount) ++pathIndex;
    } else {
      Vec3 next = from + Normalized(leg - from) * reach;
      // A straight line between two corners can run above or below the terrain, so each place in
      // between is grounded too.
      CastPosition(next);
      model->SetPosition(next);
    }
    Vec3 facing = leg - from;
    // Dropping the height keeps the figure upright on slopes. If nothing is left, it already
    // stands on the corner and keeps its old facing, as a zero vector has no direction.
    facing.y = 0;
    if (SqrLength(facing) > 0) model->SetRotation(LookRotation(Normalized(facing)));
    co_await WaitFrame();
  }
  if (const Ref<Animator> animator = ModelAnimator()) animator->CrossFade("idle", kFadeSeconds);
  // A figure whose entry was removed during the walk has no state to give back.
  if (PlotTimeLine::EntityState* still = Plot ? Plot->EntityDict.Find(Data->EntityInstId()) : nullptr) {
    still->State = PlotTimeLine::kIdle;
  }
}

Routine PlotStep::EntityAction() {
  PlayAudio();
  Plot->EntityDict[Data->EntityInstId()].State = PlotTimeLine::kActing;
  const Ref<Node> model = Model();
  // Placement is optional here, unlike in AddEntity: without it the figure acts where it stands.
  if (Data->has_InitPoint()) model->SetPosition(ToVec(Data->InitPoint()));
  if (Data->has_InitEuler()) model->SetEuler(ToVec(Data->InitEuler()));
  const std::string state = Data->EntityAction();
  const Ref<Animator> animator = ModelAnimator();
  if (animator) animator->CrossFade(state, kFadeSeconds);
  const auto playedOnce = [animator, state] {
    if (!animator) return true;
    const AnimatorState shown = animator->CurrentState(0);
    // A state that the model lacks is never shown: the action is over at once.
    if (!animator->HasState(state)) return true;
    // All three tests are needed. While the fade runs the layer can still report the earlier
    // state, whose time may be past 1 already, so the name must match and the fade be over. After
    // that, a time of 0.4 keeps waiting and 1.02 counts as played once.
    return shown.IsName(state) && !animator->IsInTransition(0) && shown.normalizedTime > 1;
  };
  while (!playedOnce()) co_await WaitFrame();
  if (animator) animator->CrossFade("idle", kFadeSeconds);
  if (PlotTimeLine::EntityState* entity = Plot ? Plot->EntityDict.Find(Data->EntityInstId()) : nullptr) {
    entity->State = PlotTimeLine::kIdle;
  }
}

Routine PlotStep::EntityEffect() {
  PlayAudio();
  const Ref<Node> model = Model();
  const Quat turn = FromEuler(Data->has_InitEuler() ? ToVec(Data->InitEuler()) : kZero);
  model->SetRotation(turn);
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(Data->EffectPath(), Data->EffectTime());
  if (effect) {
    const Ref<ResAnchor> anchors = model->GetComponentInChildren<ResAnchor>(Inactive::Include);
    // A model without anchors carries the effect itself. One that has anchors but not the wanted
    // one gives null here, and the effect then starts at the model's own position.
    const Ref<Node> anchor =
        anchors ? anchors->GetAnchor(static_cast<enumResAnchor>(Data->EntityEffectMountPoint())) : model;
    effect->SetPosition(anchor ? anchor->Position() : model->Position());
    effect->SetRotation(turn);
    // The follower of an earlier effect goes first, so that the lookup after the wait does not
    // find the old one.
    if (const Ref<TFTrackTF> old = model->GetComponent<TFTrackTF>()) old->DestroyComponent();
    model->AddComponent<TFTrackTF>()->Servant = effect->GetTrans();
  }
  co_await WaitSeconds(Data->EffectTime());
  if (model) {
    if (const Ref<TFTrackTF> follower = model->GetComponent<TFTrackTF>()) follower->DestroyComponent();
  }
}

Routine PlotStep::EntityMessage() { co_await Bubble(Model(), Data->EntityMessage()); }

Routine PlotStep::Bubble(Ref<Node> parent, std::string text) {
  const Ptr<SpriteL> bubble = NewUnderStage();
  // The timeline also holds the bubble, so it is destroyed with the plot even if this routine is
  // cut off before its own Destroy.
  if (Plot) Plot->KeepBubble(bubble);
  // Shared between the routine and the callback, as either may be gone before the other.
  auto loaded = New<bool>(false);
  bubble->loadComplete = [plot = Plot, weak = std::weak_ptr(bubble.Shared()), parent, text, loaded,
                          audio = Data->AudioId()](const Ref<GOloader>&, const Ref<Node>& model) {
    const Ptr<SpriteL> sprite(weak.lock());
    if (!sprite) return true;
    if (!model || !plot || !parent) {
      sprite->Destroy();
      return true;
    }
    if (audio != 0) AudioMgr::Inst().PlayEffectId(kPlotSounds, audio, nullptr, 1, 1);
    model->SetParent(parent);
    Utility::SetLayer(model, LayerStatic::layerActor);
    model->SetLocalScale(kBubbleScale);
    model->SetLocalPosition(kBubbleAt);
    model->GetOrAddComponent<TrackCamera>();
    if (const Ref<NpcBubble> words = model->GetComponentInChildren<NpcBubble>(Inactive::Include)) words->SetData(text);
    *loaded = true;
    return true;
  };
  bubble->SetPath(std::string(kBubble));
  while (!*loaded) co_await WaitFrame();
  // Counted from the moment the bubble is loaded, so a slow load does not shorten the reading
  // time.
  co_await WaitSeconds(Data->EffectTime());
  bubble->Destroy();
}

void PlotStep::SceneEffect() {
  PlayAudio();
  // Without a place there is no effect, though the step's sound has already been started.
  if (!Data->has_InitPoint()) return;
  const Ref<Effect> effect =
      EffectMgr::Inst().CreateEffect(Data->EffectPath(), ToVec(Data->InitPoint()), Data->EffectTime());
  if (effect && Data->has_InitEuler()) effect->SetRotation(FromEuler(ToVec(Data->InitEuler())));
}

void PlotStep::EntityDictDispose() {
  if (!Plot) return;
  if (PlotTimeLine::EntityState* entity = Plot->EntityDict.Find(Data->EntityInstId())) {
    if (entity->L) entity->L->Destroy();
    entity->L = nullptr;
    entity->State = PlotTimeLine::kIdle;
    // Comes last: the entry that the pointer refers to ends here.
    Plot->EntityDict.Remove(Data->EntityInstId());
  }
}

void PlotStep::PLDictDispose() {
  PlotDialog::m_inst = nullptr;
  if (!Plot) return;
  if (const Ptr<SpriteL>* shown = Plot->PLDict.Find(this)) {
    if (*shown) (*shown)->Destroy();
    // Removed once destroyed, so that the timeline's release does not destroy the same loader
    // again.
    Plot->PLDict.Remove(this);
  }
}

}  // namespace kelm
