#include "features/guides/plots/PlotTimeLine.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/guides/PlotAnimation.h"
#include "features/guides/plots/BasePlot.h"
#include "features/guides/plots/PlotStep.h"
#include "features/guides/plots/TFTrackTF.h"
#include "features/guides/windows/UIPlotSkip.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "protocol/Plot.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(PlotTimeLine, Component);

namespace {

constexpr float kDelayPoll = 0.1f;
constexpr int kSilencedMusic = 1;

}  // namespace

void PlotTimeLine::OnStarted() {
  m_started = true;
  // A walk to a place, to someone or to a creature that the player set out on goes on after the plot, which would
  // otherwise leave him wherever it happened to start, short of where he was going: a map's first plot comes as he
  // arrives on it.
  const MapFindCross& route = MapFindCross::Inst();
  using enum enumMapFindCrossType;
  if (PlayerAction::Has(PlayerAction::enum_mapfind) &&
      (route.type == MapPoint || route.type == NPC || route.type == Monster)) {
    m_brokenWalk = BrokenWalk{route.type, route.targetId, route.targetMapId, route.targetPoint, route.remDis};
  }
  PlayerAction::Stop_mapfind(true, true);
  if (Bgm == kSilencedMusic) AudioMgr::Inst().PauseBgAudio();
  ++s_running;
  IsRun = true;
  if (Preview) {
    Open();
    if (PreviewPlist) Action(*PreviewPlist);
    return;
  }
  ResMgr::Inst().Load(ABType::UnKnown, PlotAnimation::FileOf(PlotName), {this, &PlotTimeLine::loadComplete});
}

void PlotTimeLine::loadComplete(const std::string& path, const Any& resource) {
  Any loaded = resource;
  m_steps = PlotAnimation::Decode(loaded);
  ResMgr::Inst().UnLoad(path, loaded);
  if (!m_steps) {
    // Nothing would ever end it: the screen and the camera must come back now.
    Log::Warning("the plot {0} has no step file that can be read", PlotName);
    return Dispose();
  }
  Action(*m_steps);
  if (PlotAnimation::Inst().Delay) {
    CallRepeating(0, kDelayPoll, {this, &PlotTimeLine::CheckDelay});
  } else {
    DelayOpen();
  }
}

void PlotTimeLine::CheckDelay() {
  if (PlotAnimation::Inst().Delay) return;
  CancelCall({this, &PlotTimeLine::CheckDelay});
  DelayOpen();
}

void PlotTimeLine::Open() {
  if (std::exchange(m_opened, true)) return;
  if (s_opened++ > 0) return;
  SceneCameraMgr::Inst().SetLock(true);
  UIMgr::Inst().AddExtentState(StateExtent::Plot);
}

void PlotTimeLine::DelayOpen() {
  Open();
  if (Skip) CallAfter(kSkipAfter, {this, &PlotTimeLine::OpenPlotSkip});
}

void PlotTimeLine::OpenPlotSkip() {
  if (!IsRun) return;
  UIPlotSkip::Line = this;
  UIMgr::Inst().Open(WinID::PlotSkip);
}

void PlotTimeLine::Action(const PlotStepDBList& list) {
  for (const PlotStepDB& data : list.Plist()) {
    // A child goes with the timeline's node, which outlives scene loads.
    const Ref<Node> node = Node::Create(Format("step-{0}", data.Index()), GetNode());
    const Ref<PlotStep> step = node->AddComponent<PlotStep>();
    step->Data = &data;
    step->Plot = this;
  }
}

void PlotTimeLine::DisposeLine() {
  // The skip window ends the plot that it was given; until it has opened it holds none, and the plot ends here.
  if (Skip && UIPlotSkip::Line == Ref<PlotTimeLine>(this)) return UIPlotSkip::CloseWin();
  Dispose();
}

void PlotTimeLine::ReplaceEntity(uint32_t id, EntityState entity) {
  if (EntityState* old = EntityDict.Find(id); old && old->L) m_replaced.Add(old->L);
  EntityDict.Set(id, std::move(entity));
}

void PlotTimeLine::KeepBubble(const Ptr<SpriteL>& bubble) { m_bubbles.Add(bubble); }

// The timeline goes with its node, and its tables with it: what they hold is destroyed here.
void PlotTimeLine::Dispose() {
  if (std::exchange(m_disposed, true)) return;
  Release();
  GetNode()->Destroy();
  if (IfPlane == kNoPlane) {
    // Plane 0 (the message's default) takes the player out of the plot's plane.
    OpenPlaneReq request;
    const auto& property = GameData::Inst().m_playerProperty;
    request.set_playerID(property ? property->id : 0);
    GameNetWork::Inst().SendDataToLogicServer(request);
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlotOver, ID);
  if (Bgm == kSilencedMusic) AudioMgr::Inst().ResumeBgAudio();
  if (m_brokenWalk) {
    MapFindCross::Inst().Start(m_brokenWalk->map, m_brokenWalk->point, m_brokenWalk->kind, m_brokenWalk->targetId,
                               m_brokenWalk->stopShort, false, enumCallModule::None, MapFindCross::kWalk);
  }
}

// A plot whose node goes by other means (a log-out clears the scene) gives the screen back all the same.
void PlotTimeLine::OnDestroyed() {
  if (!std::exchange(m_disposed, true)) Release();
}

// Once, at the end or at the loss of the node: the steps stop with the node, the rest goes here.
void PlotTimeLine::Release() {
  for (const auto& [step, shown] : PLDict) {
    if (shown) shown->Destroy();
  }
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) {
    if (const Ref<Node> node = player->GetTransform()) {
      if (const Ref<TFTrackTF> follower = node->GetComponent<TFTrackTF>()) follower->DestroyComponent();
    }
  }
  for (const Ref<BasePlot>& path : PathPlotLi) {
    if (path) path->Dispose();
  }
  for (const auto& [id, entity] : EntityDict) {
    if (entity.L) entity.L->Destroy();
  }
  for (const Ptr<SpriteL>& figure : m_replaced) figure->Destroy();
  for (const Ptr<SpriteL>& bubble : m_bubbles) bubble->Destroy();
  // Another plot may still play: the camera and the screen come back with the last one.
  if (m_started && --s_running == 0) IsRun = false;
  if (m_opened && --s_opened == 0) {
    SceneCameraMgr::Inst().SetLock(false);
    UIMgr::Inst().ExitExtentState(StateExtent::Plot);
  }
}

}  // namespace kelm
