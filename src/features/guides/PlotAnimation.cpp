/*
 * Starts plots on game events, at most as often as their table rows allow. The constructor sorts
 * the rows by trigger type and key, the FilterOut methods look one up, and CommonEnterCheck tests
 * it, starts a PlotTimeLine and saves the new count. The counts in AnalysisData come from the
 * server's text through AnalysisPlot, which has to run before the triggers, since an unknown plot
 * counts as never played. PreLoad uses the same tests to load a map's plot models and effects
 * ahead of time.
 */
#include "features/guides/PlotAnimation.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Animation.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Asset.h"
#include "features/guides/plots/CameraAniStep.h"
#include "features/guides/plots/PlotAniOne.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/tasks/TaskMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "protocol/Plot.h"
#include "resources/ResMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"

namespace kelm {
namespace {

constexpr int kConditionOn = 1;
constexpr int kOnlyWarriorsMagesPriests = 1;  // professions 1, 2 and 5
constexpr int kOnlyAssassinsArchers = 2;      // professions 3 and 4
constexpr int kSkipAlways = 1;
constexpr int kSkipWhenSeen = 2;
constexpr int kInPlane = 0;
constexpr int kPreloadWhileLoading = 1;
constexpr int kPreloadAfterLoading = 0;
constexpr std::string_view kScreenEffect = "Effect/UI/New/{0}";
// The server only gives back what was saved, but a broken text must not grow the table without end.
constexpr int kMostCounts = 4096;

using AnimationRow = Row<AnimationAnimationConfig>;

// Gives the number a trigger is looked up by. Entering the game has the one key 0; a task with a
// zone, such as "120,7", is filed under the zone 7, and TaskOf reads the 120. Other types use the
// whole value. Text that is no number gives -1, which the constructor leaves out.
int KeyOf(const AnimationAnimationConfig& row) {
  if (row.triggerType == static_cast<int>(PlotAnimation::FType::EnterGame)) return 0;
  std::string_view value = row.triggerValue;
  if (row.triggerType == static_cast<int>(PlotAnimation::FType::AccessTaskAndEnterZone)) {
    const auto comma = value.find(',');
    if (comma == std::string_view::npos) return -1;
    value = value.substr(comma + 1);
  }
  return ParseInt(value).value_or(-1);
}

std::optional<int> TaskOf(const AnimationAnimationConfig& row) {
  const std::string_view value = row.triggerValue;
  return ParseInt(value.substr(0, value.find(',')));
}

uint32_t Profession() {
  const auto& property = GameData::Inst().m_playerProperty;
  return property ? property->prof() : 0;
}

uint64_t PlayerId() {
  const auto& property = GameData::Inst().m_playerProperty;
  return property ? property->id : 0;
}

}  // namespace

PlotAnimation::PlotAnimation() {
  for (const auto& row : ConfigMgr::Inst().AnimationAnimation.configs()) {
    const int key = KeyOf(*row);
    if (key < 0) {
      Log::Warning("plot {0} has a trigger value that is no key: {1}", row->id, row->triggerValue);
      continue;
    }
    // There is one row for each type and key; a later row with the same pair replaces the earlier
    // one.
    All.GetOrAdd(row->triggerType).Set(key, row);
  }
  GameEvent::Inst().AddEventListener(enumGameEvent::SceneLoad, {this, &PlotAnimation::SceneLoadedEvent});
}

void PlotAnimation::Filter(FType kind, int key, const Delegate<void()>& callback) {
  const auto* plots = All.Find(static_cast<int>(kind));
  const AnimationRow* row = plots ? plots->Find(key) : nullptr;
  if (row) CommonEnterCheck((*row)->id, callback);
}

void PlotAnimation::FilterOutAccessTask(int taskId) { Filter(FType::AccessTask, taskId); }
void PlotAnimation::FilterOutSubmitTask(int taskId) { Filter(FType::SubmitTask, taskId); }
void PlotAnimation::FilterOutCompleteTask(int taskId) { Filter(FType::CompleteTask, taskId); }
void PlotAnimation::FilterOutEnterGame(int key) { Filter(FType::EnterGame, key); }
void PlotAnimation::FilterOutEnterZone(int zoneId) { Filter(FType::EnterZone, zoneId); }
void PlotAnimation::FilterOutEnterMap(int mapId) { Filter(FType::EnterMap, mapId, {this, &PlotAnimation::SetDelay}); }

void PlotAnimation::FilterOutAccessTaskAndEnterZone(int zoneId) {
  const auto* plots = All.Find(static_cast<int>(FType::AccessTaskAndEnterZone));
  const AnimationRow* row = plots ? plots->Find(zoneId) : nullptr;
  if (!row) return;
  // The zone only finds the row. For "120,7", entering zone 7 starts the plot only while the
  // player has task 120.
  const auto task = TaskOf(**row);
  if (task && TaskMgr::Inst().HasTask(*task)) CommonEnterCheck((*row)->id);
}

// Called only when an entered map really starts a plot, as Filter passes it on to
// CommonEnterCheck. The next SceneLoad event takes the flag back.
void PlotAnimation::SetDelay() { Delay = true; }

void PlotAnimation::CommonEnterCheck(int id, const Delegate<void()>& callback) {
  if (!CheckCondition(id) || !CheckNumber(id)) return;
  // CheckNumber refuses an id that has no row, so the row is there from here on.
  const AnimationRow row = ConfigMgr::GetAnimationAnimationCfg(id);
  // Has to be read before Save raises the count. With ifSkip 2 the first showing finds count 0 and
  // cannot be skipped, while the second finds 1 and can.
  const bool skip = row->ifSkip == kSkipAlways || (row->ifSkip == kSkipWhenSeen && GetCount(id) > 0);
  if (row->ifPlane == kInPlane) {
    OpenPlaneReq request;
    request.set_playerID(PlayerId());
    request.set_planeConfigID(kPlotPlane);
    GameNetWork::Inst().SendDataToLogicServer(request);
  }
  callback();
  EnterPA(id, row->resource, skip, row->ifBGM, row->ifPlane);
  Save(id);
}

// Refuses only a clear mismatch: profession 3 fails a row with value 1, and profession 1 fails one
// with value 2. A missing row, another condition or a profession not yet known (0) passes, so a
// missing row is left for CheckNumber to refuse.
bool PlotAnimation::CheckCondition(int id) const {
  const AnimationRow row = ConfigMgr::GetAnimationAnimationCfg(id);
  if (!row || row->condition != kConditionOn) return true;
  switch (Profession()) {
    case 1:
    case 2:
    case 5:
      return row->conditioValue != kOnlyAssassinsArchers;
    case 3:
    case 4:
      return row->conditioValue != kOnlyWarriorsMagesPriests;
    default:
      return true;
  }
}

bool PlotAnimation::CheckNumber(int id) const {
  const AnimationRow row = ConfigMgr::GetAnimationAnimationCfg(id);
  // A triggerNumber of 0 switches the plot off. Otherwise it is the number of showings: 2 lets
  // counts 0 and 1 through and refuses 2, and kNoLimit never refuses.
  if (!row || row->triggerNumber == 0) return false;
  return row->triggerNumber == kNoLimit || GetCount(id) < row->triggerNumber;
}

int PlotAnimation::GetCount(int id) const { return AnalysisData.GetOr(id, 0); }

void PlotAnimation::EnterPA(int id, const std::string& name, bool skip, int bgm, int plane) {
  const Ref<Node> node = Node::Create(Format("plot-{0}", id));
  node->KeepAcrossScenes();
  const Ref<PlotTimeLine> line = node->AddComponent<PlotTimeLine>();
  line->Preview = false;
  line->PlotName = name;
  line->Bgm = bgm;
  line->Skip = skip;
  line->IfPlane = plane;
  line->ID = id;
}

void PlotAnimation::Save(int id) {
  AnalysisData.Set(id, GetCount(id) + 1);
  std::string text;
  for (const auto& [plot, count] : AnalysisData) text += Format("-{0}:{1}", plot, count);
  PlotSaveReq request;
  // Each entry begins with a dash, so the first one is cut: "-3:1-7:2" is sent as "3:1-7:2". The
  // text cannot be empty, as the count was set just above. The whole table is sent each time, in
  // the form AnalysisPlot reads.
  request.set_strSave(text.substr(1));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Replaces all counts, so an empty text means that nothing was played. An entry such as "5" or
// "5:x" is logged and passed over, and the rest still count; if an id comes twice, the later count
// holds.
void PlotAnimation::AnalysisPlot(const std::string& text) {
  AnalysisData.Clear();
  if (text.empty()) return;
  for (const std::string& entry : Split(text, '-')) {
    const auto parts = Split(entry, ':');
    const auto id = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
    const auto count = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!id || !count || *count < 0) {
      Log::Warning("the plot progress has an entry that is no count: {0}", entry);
      continue;
    }
    // At the limit, ids already known may still be updated, but the first new one ends the
    // reading.
    if (AnalysisData.Count() >= kMostCounts && !AnalysisData.Contains(*id)) break;
    AnalysisData.Set(*id, *count);
  }
}

void PlotAnimation::PreLoad(int mapId, bool isProgress) {
  // Each call starts afresh: the loaders left from the last call are destroyed before the list is
  // emptied, since nothing else here keeps track of them.
  for (const auto& [path, item] : PreLoadState) {
    if (item->L) item->L->Destroy();
    item->L = nullptr;
  }
  PreLoadState.Clear();
  const int wanted = isProgress ? kPreloadWhileLoading : kPreloadAfterLoading;
  for (const auto& row : ConfigMgr::Inst().AnimationAnimation.configs()) {
    if (row->mapid != mapId || row->ifPreloading != wanted) continue;
    // Plots that the player's profession or the count rules out are not loaded, as they could not
    // start anyway.
    if (CheckCondition(row->id) && CheckNumber(row->id)) PreLoadOne(row->resource, isProgress);
  }
}

std::string PlotAnimation::FileOf(const std::string& plotName) { return Format("Config/plot/{0}", plotName); }

// Gives nothing both for an asset that is no text and for one that cannot be parsed, so a bad step
// file costs only the loading ahead.
Ptr<PlotStepDBList> PlotAnimation::Decode(const Any& resource) {
  const Ptr<TextAsset> file = As<TextAsset>(resource);
  if (!file) return nullptr;
  try {
    auto steps = New<PlotStepDBList>();
    steps->MergeFrom(file->text);
    return steps;
  } catch (const WireError& error) {
    Log::Warning("a plot step file cannot be read: {0}", error.what());
    return nullptr;
  }
}

void PlotAnimation::PreLoadOne(const std::string& name, bool loadNow) {
  ResMgr::Inst().Load(ABType::UnKnown, FileOf(name), {this, &PlotAnimation::OnStepFileLoaded}, false, loadNow, 0);
}

void PlotAnimation::OnStepFileLoaded(const std::string& path, const Any& resource) {
  Any loaded = resource;
  const Ptr<PlotStepDBList> steps = Decode(loaded);
  // Comes before the test below, so the file is given back even when it could not be read.
  ResMgr::Inst().UnLoad(path, loaded);
  if (!steps) return Log::Warning("the plot {0} cannot be loaded ahead", path);
  for (const PlotStepDB& step : steps->Plist()) {
    switch (static_cast<EPlotStepType>(step.StepType())) {
      case EPlotStepType::ONE:
      case EPlotStepType::CAMERAANI:
        PreLoadSpriteL(step);
        break;
      case EPlotStepType::UIEFFECT:
        ResMgr::Inst().cacheMgr.loadCache(Format(kScreenEffect, step.EffectPath()));
        break;
      default:
        break;
    }
  }
}

void PlotAnimation::PreLoadSpriteL(const PlotStepDB& step) {
  const Ptr<SpriteL> loader = New<SpriteL>();
  const auto item = New<PreLoadItem>();
  item->L = loader;
  // PreLoadState holds one item per path. When a path comes up again, the older loader is
  // destroyed here, because PreLoad could no longer reach it once its item is replaced.
  if (const Ptr<PreLoadItem>* old = PreLoadState.Find(step.EffectPath()); old && (*old)->L) (*old)->L->Destroy();
  PreLoadState.Set(step.EffectPath(), item);
  Stage::inst()->AddChild(loader);
  loader->unloadDestroyRes = true;
  const bool once = step.StepType() == static_cast<uint32_t>(EPlotStepType::ONE);
  loader->loadComplete = [item, once](const Ref<GOloader>&, const Ref<Node>& model) {
    if (!model) return true;
    if (once) {
      model->GetOrAddComponent<PlotAniOne>()->Init(true);
    } else {
      model->GetOrAddComponent<CameraAniStep>()->Init(true);
    }
    item->State = 2;
    return true;
  };
  // Set last, so that the callback and the unload flag are in place before the loader gets its
  // path.
  loader->SetPath(step.EffectPath());
}

void PlotAnimation::SceneLoadedEvent(const Any&) { Delay = false; }

}  // namespace kelm
