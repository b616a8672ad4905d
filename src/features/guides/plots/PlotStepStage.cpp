// The steps of a plot that work on the main player, the camera, the screen and the sound, and the plot's end.
#include "base/Format.h"
#include "base/Text.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Scene.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/BasePlot.h"
#include "features/guides/plots/CameraAniStep.h"
#include "features/guides/plots/PlotAniOne.h"
#include "features/guides/plots/PlotDialog.h"
#include "features/guides/plots/PlotMgr.h"
#include "features/guides/plots/PlotStep.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guides/plots/TFTrackTF.h"
#include "protocol/Plot.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_depthfield.h"
#include "world/presentation/screen/ae_motionblur.h"
#include "world/presentation/screen/ae_screentext.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/presentation/screen/ae_vdepthfield.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr std::string_view kDialog = "UI/Prefab/Plot/PlotDialog";
constexpr std::string_view kScreenEffects = "Effect/UI/New/";
// RTitleMsg fills this from four fields of the step: MoveSpeed, EffectTime, EffectPath and
// EntityAction. With 1.5, 2.5, "a" and "b" it reads "0.6_1.5_2.5_c_a_b".
constexpr std::string_view kCaptionStyle = "0.6_{0}_{1}_c_{2}_{3}";

Ref<Player> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

}  // namespace

// The player's counterpart of EntityEffect. It needs no entry in EntityDict and turns the player
// through SetDirector; when there is no main player, only the sound is played.
Routine PlotStep::PlayerEffect() {
  PlayAudio();
  const Ref<Player> player = MainPlayer();
  if (!player) co_return;
  const Quat turn = FromEuler(Data->has_InitEuler() ? ToVec(Data->InitEuler()) : kZero);
  player->SetDirector(turn);
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(Data->EffectPath(), Data->EffectTime());
  const Ref<Node> body = player->GetTransform();
  if (effect) {
    effect->SetPosition(player->GetAnchor(static_cast<int>(Data->EntityEffectMountPoint())));
    effect->SetRotation(turn);
    if (body) {
      // As with figures, the follower of an earlier effect makes room for the new one. The
      // timeline's release removes the player's follower as well, because the player outlives the
      // plot.
      if (const Ref<TFTrackTF> old = body->GetComponent<TFTrackTF>()) old->DestroyComponent();
      body->AddComponent<TFTrackTF>()->Servant = effect->GetTrans();
    }
  }
  co_await WaitSeconds(Data->EffectTime());
  if (body) {
    if (const Ref<TFTrackTF> follower = body->GetComponent<TFTrackTF>()) follower->DestroyComponent();
  }
}

Routine PlotStep::PlayerMove() {
  PlayerMoveIndex = 0;
  // Starting as arrived lets the first pass set out for point 0 without an event. With two points,
  // the first arrival raises the index to 1 and the next pass heads for point 1; the second raises
  // it to 2, which ends the loop. With no points it ends on the first pass.
  PlayerMoveArrived = true;
  GameEvent::Inst().AddEventListener(enumGameEvent::ArrivedMapPoint, {this, &PlotStep::ArrivedMapPointEvent});
  while (true) {
    if (PlayerMoveArrived) {
      // Cleared before the walk starts, so an arrival reported during StartMap still counts.
      PlayerMoveArrived = false;
      if (PlayerMoveIndex >= Data->MovePoints().Count()) break;
      PlayerAction::Stop_mapfind(true, true);
      const auto& placement = SceneMgr::Inst().json;
      MapFindCross::Inst().StartMap(placement ? placement->mapID : 0, ToVec(Data->MovePoints()[PlayerMoveIndex]),
                                    enumCallModule::None, MapFindCross::kWalk, 0);
    }
    co_await WaitFrame();
  }
  GameEvent::Inst().RemoveEventListener(enumGameEvent::ArrivedMapPoint, {this, &PlotStep::ArrivedMapPointEvent});
}

// Only notes the arrival; the next leg is started by PlayerMove on a later frame, outside the
// event's dispatch.
void PlotStep::ArrivedMapPointEvent() {
  PlayerMoveArrived = true;
  ++PlayerMoveIndex;
}

void PlotStep::playPlayerAction() {
  PlayAudio();
  const Ref<Player> player = MainPlayer();
  if (!player) return;
  if (Data->has_InitPoint()) player->SetPosition(ToVec(Data->InitPoint()));
  if (Data->has_InitEuler()) player->SetDirector(FromEuler(ToVec(Data->InitEuler())));
  const enumActorState state = ActorStatic::getState(Data->EntityAction(), "");
  // A name that getState answers with a negative value puts the player into None.
  player->ChangeState(static_cast<int>(state) < 0 ? enumActorState::None : state, -1, true);
}

void PlotStep::PlotEnd() {
  // Ending the line can destroy the timeline's node, and this step's node is a child of it, so
  // nothing of the step may be used after this call.
  if (Plot) Plot->DisposeLine();
}

void PlotStep::CameraPath() {
  // The message has no fields of its own for a flight, so others are borrowed: EffectTime is the
  // hold time, EntityConfigId the smoothing at the start and EntityInstId that at the end.
  PlotMgr::Instance().Play(Data->EffectPath(), Data->EffectTime(), nullptr, {this, &PlotStep::CameraPathInitialized},
                           Data->EntityConfigId(), Data->EntityInstId(), Data->TimePoint());
}

void PlotStep::CameraPathInitialized(const Ref<BasePlot>& path) {
  // Being in this list is what gets the flight disposed of when the timeline is released.
  if (Plot) Plot->PathPlotLi.Add(path);
}

Routine PlotStep::PlayerMessage() {
  const Ref<Player> player = MainPlayer();
  co_await Bubble(player ? player->GetTransform() : nullptr, Data->EntityMessage());
}

// Plays a camera animation from an object that was loaded ahead, if the path has one, or else
// loads it now. In both cases the loader ends up in the timeline's PLDict under this step, and is
// destroyed with the plot.
Routine PlotStep::CameraAni(bool once) {
  auto& preloaded = PlotAnimation::Inst().PreLoadState;
  if (const Ptr<PlotAnimation::PreLoadItem>* found = preloaded.Find(Data->EffectPath())) {
    // Held by its own pointer across the waits, as the table that was searched can change in the
    // meantime.
    const Ptr<PlotAnimation::PreLoadItem> item = *found;
    while (item->State != 2) co_await WaitFrame();
    const Ref<Node> object = item->L ? item->L->loadGameObject() : nullptr;
    if (object && once) {
      if (const Ref<PlotAniOne> animation = object->GetComponentInChildren<PlotAniOne>(Inactive::Include)) {
        animation->Init(false);
      }
    } else if (object) {
      if (const Ref<CameraAniStep> animation = object->GetComponentInChildren<CameraAniStep>(Inactive::Include)) {
        animation->Init(false);
      }
    }
    if (Plot) Plot->PLDict.Set(this, item->L);
    // The loader now belongs to the plot. Leaving the entry would offer a later step with the same
    // path an object that the plot will destroy.
    preloaded.Remove(Data->EffectPath());
    co_return;
  }
  const Ptr<SpriteL> sprite = NewUnderStage();
  sprite->loadComplete = [plot = Plot, step = Ref<PlotStep>(this), weak = std::weak_ptr(sprite.Shared()), once](
                             const Ref<GOloader>&, const Ref<Node>& model) {
    const Ptr<SpriteL> owned(weak.lock());
    if (!owned) return true;
    if (!model || !plot) {
      owned->Destroy();
      return true;
    }
    // An object loaded here is given the animation component if it lacks one, whereas one loaded
    // ahead only starts the component it already carries.
    if (once) {
      model->GetOrAddComponent<PlotAniOne>()->Init(false);
    } else {
      model->GetOrAddComponent<CameraAniStep>()->Init(false);
    }
    plot->PLDict.Set(step, owned);
    return true;
  };
  sprite->SetPath(Data->EffectPath());
}

void PlotStep::RCamEff() {
  const std::string& name = Data->EffectPath();
  const float after = Data->EffectTime();
  // A plain function pointer carries nothing of the step, so the timer can end the effect even
  // after the step and its plot are gone. For "ae_speia" with an EffectTime of 3, enter(1) runs
  // now and exit(1) after 3. An unknown name leaves this null and sets no timer.
  void (*leave)() = nullptr;
  if (name == "ae_blackwhite") {
    ae_blackwhite::enter(1);
    leave = [] { ae_blackwhite::exit(1); };
  } else if (name == "ae_depthfield") {
    ae_depthfield::enter(0.6f, 0.08f);
    leave = [] { ae_depthfield::exit(0.6f); };
  } else if (name == "ae_motionblur") {
    ae_motionblur::enter();
    leave = [] { ae_motionblur::exit(); };
  } else if (name == "ae_speia") {
    ae_speia::enter(1);
    leave = [] { ae_speia::exit(1); };
  } else if (name == "ae_vdepthfield") {
    ae_vdepthfield::enter(0.6f);
    leave = [] { ae_vdepthfield::exit(0.6f); };
  }
  if (leave) GameTimer::Inst().AddCallBack(leave, after);
}

Routine PlotStep::RPlotDialog() {
  const Ptr<SpriteL> box = NewUnderStage();
  auto loaded = New<bool>(false);
  const int fontSize = static_cast<int>(Data->MoveSpeed());
  // The font size travels in MoveSpeed. 24 survives the cast and is passed on as "24"; 24.5 is cut
  // to 24, no longer matches, and an empty size is passed.
  const bool whole = static_cast<float>(fontSize) == Data->MoveSpeed();
  box->loadComplete = [plot = Plot, step = Ref<PlotStep>(this), weak = std::weak_ptr(box.Shared()), loaded,
                       speaker = Data->EntityAction(), words = Data->EntityMessage(),
                       size = whole ? std::to_string(fontSize) : std::string(),
                       time = Data->EffectTime()](const Ref<GOloader>&, const Ref<Node>& model) {
    const Ptr<SpriteL> owned(weak.lock());
    if (!owned) return true;
    if (!model || !plot) {
      owned->Destroy();
      return true;
    }
    if (const Ref<PlotDialog> shown = PlotDialog::m_inst) {
      try {
        // The earlier box is only hidden, so two lines never overlap on screen. Its loader stays
        // in PLDict until its own step or the plot's end destroys it.
        shown->GetNode()->SetActive(false);
      } catch (const std::exception&) {
        // The box went with its step.
      }
    }
    PlotDialog::m_inst = nullptr;
    model->SetPosition(kZero);
    if (const Ref<PlotDialog> dialog = model->GetComponentInChildren<PlotDialog>(Inactive::Include)) {
      dialog->Init(speaker, words, size, time);
    }
    plot->PLDict.Set(step, owned);
    *loaded = true;
    return true;
  };
  box->SetPath(std::string(kDialog));
  while (!*loaded) co_await WaitFrame();
  // The time runs from when the box is filled, not from when it was requested; then the box is
  // destroyed without waiting for the plot's end.
  co_await WaitSeconds(Data->EffectTime());
  PLDictDispose();
}

void PlotStep::RUIEffect() {
  PlayAudio();
  // Only x and y are taken from the step: depth is fixed at 0 for an effect on the screen.
  const Vec3 at = Data->has_InitPoint() ? Vec3(Data->InitPoint().x(), Data->InitPoint().y(), 0) : kZero;
  EffectMgr::Inst().CreateEffectUI(std::string(kScreenEffects) + Data->EffectPath(), at, Data->EffectTime());
}

void PlotStep::RTitleMsg() {
  const std::string text = WithPlayerName(Data->EntityMessage());
  const std::string style =
      Format(kCaptionStyle, Data->MoveSpeed(), Data->EffectTime(), Data->EffectPath(), Data->EntityAction());
  ae_screentext::enter(text, style);
}

// Hands over only the text, without a style, unlike RTitleMsg.
void PlotStep::InsertTitleMsg() { ae_screentext::set_text(WithPlayerName(Data->EntityMessage())); }

}  // namespace kelm
