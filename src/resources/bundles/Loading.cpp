// ABResMgr: the task list, and the way of one asset or scene from its bundles into the engine.
#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "resources/ABResMgr.h"
#include "resources/AbRecord.h"
#include "resources/bundles/AssetPrefetch.h"
#include "resources/bundles/Bundle.h"
#include "resources/storage/DigestCheck.h"

namespace kelm {
namespace {

// Where the stages of a load lie in its progress.
constexpr float kDownloadBegins = 0.1f;
constexpr float kDownloadEnds = 0.29f;
constexpr float kOpeningBegins = 0.3f;
constexpr float kDecodingBegins = 0.7f;

using Opening = Background<Ptr<Bundle>>;

// A bundle whose bytes are not those of its digest is fetched again if a service answered the version check. Where
// the load waits for that fetch, the line waits too, and the fetch ends it with its outcome.
bool OpenRead(ab_rt& record, Opening& opening, bool served, bool waits) {
  try {
    record.Open(opening.Take());
    return true;
  } catch (const DamagedBundle& damage) {
    const char* where = record.dt == dirtype::rom ? "shipped" : "cached";
    std::string line = Format("The {0} bundle {1} is damaged: {2}", where, record.name, damage.what());
    if (served) record.dt = dirtype::url;
    if (served && waits) {
      record.damage = std::move(line);
    } else {
      Log::Error("{0}; {1}", line, served ? "it is fetched again" : "it is not used");
    }
  } catch (...) {
    LogCurrentException(record.name);
  }
  return false;
}

// Damaged bundles that a load gives up on before their fetch has ended.
void TellUnfetched(const BundleRecords& records) {
  for (const Ptr<ab_rt>& record : records) {
    if (!record->damage.empty()) Log::Error("{0}; it was not fetched again", std::exchange(record->damage, {}));
  }
}

}  // namespace

struct ABResMgr::Load {
  void Report(float progress) const { Send(progress, false, hresnull, errcode::none); }
  void Complete(errcode result, const hres& delivered = hresnull) const { Send(1, true, delivered, result); }
  void Send(float progress, bool complete, const hres& delivered, errcode result) const {
    Guarded(assetName, [&] { report(progress, complete, delivered, result); });
  }
  bool IsScene() const { return record->restype == ab_restype::scene; }

  std::string assetName;
  t_loadprg report;
  bool additive;
  Ptr<download_listener> listener;
  Ptr<ab_rt> record;
  BundleRecords loadList;
  Ptr<Asset> asset;
  errcode error = errcode::none;
};

struct ABResMgr::SceneSequence {
  List<std::string> scenes;
  t_loadprg report;
  Ptr<download_listener> listener;
  int completed = 0;
};

// Holds one of the flags that make loads take turns, and lets go of it however the load ends.
class ABResMgr::Turn {
 public:
  Turn(ABResMgr& manager, bool ABResMgr::* flag) : m_manager(&manager), m_flag(flag) {}
  ~Turn() { Release(); }

  Routine Take() {
    while ((*m_manager).*m_flag) co_await WaitFrame();
    (*m_manager).*m_flag = true;
    m_held = true;
  }
  void Release() {
    if (std::exchange(m_held, false) && m_manager) (*m_manager).*m_flag = false;
  }

 private:
  Ref<ABResMgr> m_manager;
  bool ABResMgr::* m_flag;
  bool m_held = false;
};

void ABResMgr::load_async(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl,
                          int dlproirity) {
  int place = m_tasks.Count();
  while (place > 1 && m_tasks[place - 1].dlpriority < dlproirity) --place;
  m_tasks.Insert(place, {asset, bscene, std::move(prgcb), std::move(dl), dlproirity});
  load_async2();
}

// A loop rather than a call from each report, since any number of tasks may fail on the spot.
void ABResMgr::load_async2() {
  if (std::exchange(m_startingTasks, true)) return;
  while (!m_taskRunning && !m_tasks.IsEmpty()) {
    m_taskRunning = true;
    const ltask head = m_tasks.First();
    if (!TryStartLoad(head.asset, head.bscene, {this, &ABResMgr::OnTaskReport}, head.dl)) {
      OnTaskReport(1, true, hresnull, errcode::asset_not_found);
    }
  }
  m_startingTasks = false;
}

void ABResMgr::OnTaskReport(float prg, bool cmpt, const hres& pres, errcode err) {
  const ltask head = m_tasks.First();
  Guarded(head.asset, [&] { head.prgcb(prg, cmpt, pres, err); });
  if (!cmpt) return;
  m_tasks.RemoveAt(0);
  m_taskRunning = false;
  load_async2();
}

void ABResMgr::load_async__(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl) {
  TryStartLoad(asset, bscene, std::move(prgcb), std::move(dl));
}

bool ABResMgr::TryStartLoad(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl) {
  if (asset.empty() || !prgcb) return false;
  if (!AbRecord::on_touch_rootres(asset) && bscene) return false;
  StartRoutine(RunLoad(respath2assetpath(asset, bscene), std::move(prgcb), false, std::move(dl)));
  return true;
}

void ABResMgr::load_scenes(const List<std::string>& scenes, t_loadprg prgcb, Ptr<download_listener> dl) {
  if (scenes.IsEmpty() || !prgcb) return;
  bool allKnown = true;
  for (const std::string& scene : scenes) allKnown &= AbRecord::on_touch_rootres(scene);
  if (allKnown) LoadNextScene(New<SceneSequence>(SceneSequence{scenes, std::move(prgcb), std::move(dl)}));
}

void ABResMgr::LoadNextScene(const Ptr<SceneSequence>& sequence) {
  const t_loadprg report(this, [=, this](float prg, bool cmpt, const hres& pres, errcode err) {
    OnSceneReport(sequence, prg, cmpt, pres, err);
  });
  const int next = sequence->completed;
  StartRoutine(RunLoad(respath2assetpath(sequence->scenes[next], true), report, next > 0, sequence->listener));
}

void ABResMgr::OnSceneReport(const Ptr<SceneSequence>& sequence, float prg, bool cmpt, const hres& pres, errcode err) {
  const int count = sequence->scenes.Count();
  if (cmpt && ++sequence->completed == count) {
    sceneloaded(Scene::Active());
    return sequence->report(1, true, pres, err);
  }
  const float progress = ((cmpt ? 0 : prg) + sequence->completed) / count;
  Guarded("scene progress", [&] { sequence->report(progress, false, pres, err); });
  if (cmpt) LoadNextScene(sequence);
}

void ABResMgr::unloadscene(const std::string& name) {
  if (const Ref<Scene> scene = Scene::Named(name)) scene->Unload();
}

Routine ABResMgr::RunLoad(std::string assetName, t_loadprg report, bool additive, Ptr<download_listener> dl) {
  Load load{assetName, report, additive, dl ? dl : null_dl, assets2ab.GetOr(assetName)};
  if (!load.record) {
    if (log_err_when_asset_not_found) Log::Error("asset not founded:{0}", assetName);
    co_return load.Complete(errcode::asset_not_found);
  }
  if (load.IsScene()) co_await MakeRoomForScene(additive);

  ab_rt::walk_deps(load.record, load.loadList);
  Turn turn(*this, &ABResMgr::ab_ioing);
  // A second round fetches what the first found damaged.
  for (int round = 1;; ++round) {
    // A damaged bundle's fetch, the only one of the second round, ends its line itself.
    co_await DownloadMissing(load);
    if (load.error != errcode::none) co_return load.Complete(load.error);
    load.Report(kOpeningBegins);

    co_await turn.Take();
    lock_ab(load.record);
    co_await OpenBundles(load, round == 1);
    if (load.error == errcode::none) break;
    unlock_ab(load.record);
    turn.Release();
    if (round > 1 || ab_rt::BytesToDownload(load.loadList) == 0) {
      TellUnfetched(load.loadList);
      co_return load.Complete(load.error);
    }
    // Mending what was there asks the player nothing, and needs no tables: it may be the tables that are mended.
    load.listener = null_dl;
    load.error = errcode::none;
  }
  co_await (load.IsScene() ? EnterScene(load) : DeliverAsset(load, turn));
}

Routine ABResMgr::MakeRoomForScene(bool additive) {
  release_cached_List();
  if (!additive) curscenes.Clear();
  co_await ReleaseUnusedAssets();
}

Routine ABResMgr::DownloadMissing(Load& load) {
  const int64_t total = ab_rt::BytesToDownload(load.loadList);
  if (total < 1) co_return;
  load.listener->is_scene = load.IsScene();
  load.listener->safe_on_need_download(load.assetName, total);

  Turn turn(*this, &ABResMgr::ab_downloading);
  co_await turn.Take();
  for (const auto download = StartRoutine(download_abs(load.loadList, load.listener, load.assetName, 1)); download;) {
    load.Report(std::lerp(kDownloadBegins, kDownloadEnds, std::min(load.listener->prg, 1.0f)));
    co_await WaitFrame();
  }
  load.error = load.listener->err;
}

// All of them are read at once, so that a load does not take a frame for each.
Routine ABResMgr::OpenBundles(Load& load, bool waitsForFetch) {
  if (cpucount == 1) use_async_load = false;
  const int count = load.loadList.Count();
  std::vector<std::optional<Opening>> openings(count);
  for (int i = 0; i < count; ++i) {
    const ab_rt& record = *load.loadList[i];
    if (!record.ab && record.dt != dirtype::url) openings[i].emplace(use_async_load, record.Reader());
  }
  for (int i = 0; i < count; ++i) {
    if (openings[i]) {
      co_await openings[i]->Finish();
      if (!OpenRead(*load.loadList[i], *openings[i], static_cast<bool>(r_ncf), waitsForFetch)) {
        load.error = errcode::read_ab_failed;
        co_return;
      }
    }
    load.Report(std::lerp(kOpeningBegins, kDecodingBegins, static_cast<float>(i) / count));
  }
}

Routine ABResMgr::Decode(Load& load, bool inBackground) {
  if (inBackground) {
    AssetPrefetch prefetch(AssetKeyOf(load.assetName), load.loadList);
    ticker = [&] { load.Report(std::lerp(kDecodingBegins, 1.0f, prefetch.Progress())); };
    co_await WaitUntil([&] { return prefetch.IsDone(); });
    ticker = nullptr;
    prefetch.HandOver();
  }
  if (load.record->ab) load.asset = load.record->ab->LoadAsset(load.assetName);
}

Routine ABResMgr::EnterScene(Load& load) {
  const bool inBackground = use_async_load;
  const std::string name = assetpath2scenename(load.assetName);
  curscenes.Add(name);
  co_await Decode(load, inBackground);
  const Ptr<Template> contents = As<Template>(std::exchange(load.asset, nullptr));
  const SceneLoadMode mode = load.additive ? SceneLoadMode::Additive : SceneLoadMode::Replace;
  const bool entered = contents && Guarded(name, [&] { Scene::Load(name, *contents, mode); });
  if (!entered) Log::Error(" LoadSceneAsync failed: resname={0}", load.assetName);
  if (!inBackground) co_await WaitFrame();

  unlock_ab(load.record);
  load.Complete(entered ? errcode::none : errcode::read_ab_failed);
  sceneloaded(Scene::Active());
  if (!gc_ao) co_await ReleaseUnusedAssets();
}

Routine ABResMgr::DeliverAsset(Load& load, Turn& turn) {
  const bool open = static_cast<bool>(load.record->ab);
  if (open) co_await Decode(load, true);
  unlock_ab(load.record);
  // Before the report, so that the next task begins in this frame.
  turn.Release();
  if (!open) co_return load.Complete(errcode::asset_not_found);
  if (load.asset) co_return load.Complete(errcode::none, {load.asset, load.record});
  Log::Error(" LoadAssetAsync failed: asset={0}", load.assetName);
  load.Complete(errcode::read_ab_failed);
}

}  // namespace kelm
