// The bundle manager: checks the version, updates the cache, and loads assets and scenes out of bundles, which it keeps
// open while they are in use. Most game code goes through ResMgr instead.
//
// A start runs read_res_urls, try_dl_first_pkgres and updates, in that order; nothing can be loaded before the last
// has reported. The methods are defined by topic: bundles/Loading.cpp, bundles/Residency.cpp, bundles/Records.cpp,
// download/VersionCheck.cpp, download/Update.cpp and download/FirstPackageStep.cpp.
#pragma once

#include <optional>
#include <unordered_set>

#include "base/Signal.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Component.h"
#include "resources/ResError.h"
#include "resources/bundles/BundleRecord.h"
#include "resources/download/DownloadListener.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/ResLocations.h"

namespace kelm {

class ResidentBundles;
class Scene;

class ABResMgr : public Component, public ResLocations, public ResFiles {
 public:
  using ab_dp = kelm::ab_dp;
  using ab_infile = kelm::ab_infile;
  using ab_restype = kelm::ab_restype;
  using ab_rt = kelm::ab_rt;
  using ab_vlist = kelm::ab_vlist;
  using default_dl = kelm::default_dl;
  using dirtype = kelm::dirtype;
  using download_listener = kelm::download_listener;
  using errcode = kelm::errcode;
  using hres = kelm::hres;
  using ncf_line_type = kelm::ncf_line_type;

  // Of the reports to one of these three, exactly one has `cmpt` set, and it is the last.
  using t_loadprg = Delegate<void(float prg, bool cmpt, const hres& pres, errcode err)>;
  using t_updates_prg = Delegate<void(float prg, bool cmpt, errcode ec)>;
  using t_dl_first_pkg_prg = Delegate<void(float prg, bool cmpt, errcode ec, int dlspeed)>;

  using t_sceneloaded = Delegate<void(Ref<Scene>)>;
  using t_tick = Delegate<void()>;
  using t_gc_cb = Delegate<void()>;
  using read_res_urls_cmpt = Delegate<void(errcode err)>;
  using t_has_updates_cb = Delegate<void(bool has, errcode err)>;
  using t_is_minpkg_cb = Delegate<void(int curprority, int dstprority)>;
  using t_chk_cb = Delegate<void()>;
  using t_chk_cb2 = Delegate<void(int stat)>;  // 1 verifying, 2 indexing
  using t_chk_download = Delegate<void(int64_t total, t_chk_cb ok, t_chk_cb cancel)>;

  // An update of this priority fetches everything.
  static constexpr int kFullPriority = 10;

  static inline Ref<ABResMgr> inst;
  static inline const hres hresnull;
  static inline const Ptr<download_listener> null_dl = New<default_dl>();
  static inline Signal<Ref<Scene>> sceneloaded;
  static inline bool use_ab = true;
  static inline bool use_async_load = true;
  static inline bool useGC = false;  // Hands free memory back to the system after assets are released.
  static inline bool log_err_when_asset_not_found = true;
  static inline int minpkg_lvl_f = -1;
  static inline int minpkg_lvl_s = -1;

  // Makes the one manager, on a node that is kept across scenes.
  static Ref<ABResMgr> init();
  ABResMgr();

  // The version check.

  Routine read_res_urls(read_res_urls_cmpt cb);
  Routine has_updates(t_has_updates_cb cb);
  // The next check uses line `idx` of the URL list. True if the phone's side took it as well.
  bool shift_res_url(int idx);
  // An empty `url` means the current version-check service.
  static WebRequest new_ncf_www(const std::string& ncfname, const std::string& url = "");
  static std::optional<ByteSpan> www_bytes(const WebRequest& tw);
  static std::optional<std::string> www_text(const WebRequest& tw);
  static void post(std::string datas, const std::string& url);
  static int get_res_time_stamp();
  static void ShowEngineView();

  // The first package and the update.

  Routine is_minpkg(t_is_minpkg_cb cb);
  void try_dl_first_pkgres(t_dl_first_pkg_prg prg, t_chk_cb2 upack_nt, t_chk_download chk_dl);
  // Fetches the missing bundles up to that priority, and below the full one then the rest in the background.
  void updates(t_updates_prg prg, int update_prority, Ptr<download_listener> dl = nullptr,
               Ptr<download_listener> bg_dl = nullptr);
  static Routine download_abs(BundleRecords abs, Ptr<download_listener> prgcb, std::string assetname, int maxconnect);
  static Routine start_bg_load(BundleRecords loadqueue, Ptr<download_listener> dl, int64_t total);
  // Builds the records of the server's list, or without one of the package's.
  BundlesByName gen_rt_abs(const Ptr<ab_vlist>& rom, const Ptr<ab_vlist>& remote, BundleRecords& update_list,
                           int update_prority);
  static void try_free_disk_space(const BundleRecords& update_list, const BundlesByName& abs);
  // Closes every bundle and forgets what was loaded; `clean` forgets the records as well.
  void clearCache();
  void clean();

  // Loading. Paths are not case-sensitive.

  // One load at a time, the highest priority first.
  void load_async(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl = nullptr,
                  int dlproirity = 0);
  // At once, beside the task list.
  void load_async__(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl = nullptr);
  // The first replaces the loaded scenes, and the others are added.
  void load_scenes(const List<std::string>& scenes, t_loadprg prgcb, Ptr<download_listener> dl = nullptr);
  static void unloadscene(const std::string& name);
  int downloadcount() const { return m_tasks.Count(); }

  std::string respath2assetpath(const std::string& respath, bool bscene = false) const;
  bool findasset(const std::string& path, bool bscene = false) const;
  // The asset's bundle after those that it depends on.
  BundleRecords getAssetAbsByRootRes(const std::string& path, bool bscene = false) const;
  int64_t get_download_size(const std::string& path, bool bscene = false) const;
  int64_t get_scene_download_size(const std::string& path) const;
  static void printab(const ab_rt& record);

  // Keeping bundles open. The last lock of an asset bundle passes to the list of recently used ones.

  void lock_res(const hres& res);
  void unlock_res(const hres& res, bool tocache);
  void lock_ab(const Ptr<ab_rt>& record);
  void unlock_ab(const Ptr<ab_rt>& record);
  void unlock_ab_not_cache(const Ptr<ab_rt>& record);
  bool need_unload() const;
  void release_cached_List();

  // Releasing the assets that nothing holds.

  void do_gc();
  void unload_unused_assets();
  // Ends without calling back if a release is running already.
  Routine unload_unused_assets_and_gc(t_gc_cb cb);

  int cache_keep_count = 50;
  List<std::string> curscenes;
  WebRequest r_ncf;  // The current version-check file; none without a resource service.
  std::string gamever_rom;
  std::string codever_rom;
  std::string globalver_rom;
  std::string gamever_url;

 private:
  struct ltask {
    std::string asset;
    bool bscene;
    t_loadprg prgcb;
    Ptr<download_listener> dl;
    int dlpriority;
  };
  struct Load;
  struct SceneSequence;
  class Turn;

  void OnCreated() override;
  void LateUpdate() override;
  void OnDestroyed() override;
  void Tick();
  static WebRequest ReadFromPackage(const std::string& name);
  static Routine Finished(WebRequest request);
  static void TrimHeap();

  Routine CheckVersion(errcode& result);
  Routine AskVersionService(List<std::string> urls, int chosenLine);
  bool IsServiceOlder() const;
  bool IsCodeOutdated() const;
  static std::optional<std::string> CachedListDigest();

  Routine FirstPackageStep(t_dl_first_pkg_prg prg, t_chk_cb2 upack_nt, t_chk_download chk_dl);

  Routine yield_updates(t_updates_prg pprg, int update_prority, Ptr<download_listener> dl,
                        Ptr<download_listener> bg_dl);
  Routine _yield_updates(t_updates_prg prg, int update_prority, Ptr<download_listener> dl,
                         Ptr<download_listener> bg_dl);
  Routine get_newnest_vlist(WebRequest ncf, t_updates_prg prg, Delegate<void(Ptr<ab_vlist>)> cb);
  Routine CopyPackageList();
  Routine DownloadUpdate(BundleRecords update_list, Ptr<download_listener> dl, t_updates_prg prg);
  Ptr<ab_rt> gen_rt(const ab_infile& file, const Dict<std::string, ab_infile>& package);
  dirtype where(const Dict<std::string, ab_infile>& package, const ab_infile& file);

  void load_async2();
  void OnTaskReport(float prg, bool cmpt, const hres& pres, errcode err);
  bool TryStartLoad(const std::string& asset, bool bscene, t_loadprg prgcb, Ptr<download_listener> dl);
  void LoadNextScene(const Ptr<SceneSequence>& sequence);
  void OnSceneReport(const Ptr<SceneSequence>& sequence, float prg, bool cmpt, const hres& pres, errcode err);
  Routine RunLoad(std::string assetName, t_loadprg report, bool additive, Ptr<download_listener> dl);
  Routine MakeRoomForScene(bool additive);
  Routine DownloadMissing(Load& load);
  // `waitsForFetch` where a damaged bundle is fetched again before the load gives up.
  Routine OpenBundles(Load& load, bool waitsForFetch);
  Routine Decode(Load& load, bool inBackground);
  Routine EnterScene(Load& load);
  Routine DeliverAsset(Load& load, Turn& turn);

  void LeaveCacheList(const Ptr<ab_rt>& record);
  void EmptyCacheList();
  Routine ReleaseUnusedAssets();

  Ptr<ResidentBundles> m_resident;
  Dict<std::string, Ptr<ab_rt>> assets2ab;
  Dict<std::string, std::string> kelm_respath2asset_name;
  BundleRecords cached;  // Open but unused, the longest unused first. Each holds one lock.
  std::optional<std::unordered_set<std::string>> inram_files;
  List<ltask> m_tasks;  // The first is running.
  bool m_startingTasks = false;
  bool m_taskRunning = false;
  bool ab_downloading = false;
  bool ab_ioing = false;
  Ref<RunningRoutine> gc_ao;
  t_tick ticker;
  int cpucount = -1;
  int spec_res_url_idx = -1;
};

}  // namespace kelm
