// ABResMgr: building the records of a version list, and finding assets in them.
#include "base/Text.h"
#include "core/Log.h"
#include "resources/ABResMgr.h"
#include "resources/bundles/Bundle.h"
#include "resources/bundles/ResidentBundles.h"
#include "resources/download/AbFirstPkgDownload.h"

namespace kelm {

BundlesByName ABResMgr::gen_rt_abs(const Ptr<ab_vlist>& rom, const Ptr<ab_vlist>& remote, BundleRecords& update_list,
                                   int update_prority) {
  if (!rom && !remote) return {};
  const auto package = rom ? rom->todict() : Dict<std::string, ab_infile>();
  BundlesByName records;
  for (const auto& [name, file] : remote ? remote->todict() : package) {
    const Ptr<ab_rt> record = gen_rt(file, package);
    records.Add(name, record);
    if (record->dt == dirtype::url && record->prority <= update_prority) update_list.Add(record);
  }
  inram_files.reset();

  ab_rt::link_deps(records);
  for (const auto& [_, record] : records) {
    if (record->keep_inmemory_forevery) record->set_ab_keepinmemory();
  }
  for (const auto& [asset, record] : assets2ab) {
    if (record->keep_inmemory_forevery) m_resident->Add(AssetKeyOf(asset), record);
  }
  return records;
}

Ptr<ab_rt> ABResMgr::gen_rt(const ab_infile& file, const Dict<std::string, ab_infile>& package) {
  const auto record = New<ab_rt>();
  record->name = file.name;
  record->deps_name = file.deps;
  record->md5 = file.md5;
  record->size = file.size;
  record->prority = file.prority;
  record->restype = file.restype;
  record->keep_inmemory_forevery = file.restype == ab_restype::shader || file.keep_inmemory_forevery == 1;
  record->dt = where(package, file);
  for (const std::string& asset : file.assets) {
    if (asset.empty()) continue;
    const std::string path = to_kelm_respath(asset);
    if (assets2ab.Contains(asset) || !kelm_respath2asset_name.TryAdd(path, asset)) {
      Log::Error("{0}: another asset has the path {1}", asset, path);
      continue;
    }
    assets2ab.Add(asset, record);
    record->is_rootres = true;
  }
  return record;
}

dirtype ABResMgr::where(const Dict<std::string, ab_infile>& package, const ab_infile& file) {
  if (!inram_files) {
    inram_files.emplace();
    for (const std::string& name : FileNamesIn(abdir_inram())) inram_files->insert(name.substr(0, name.rfind('.')));
  }
  if (inram_files->contains(file.md5)) return dirtype::ram;
  if (const ab_infile* shipped = package.Find(file.name); shipped && shipped->md5 == file.md5) return dirtype::rom;
  return AbFirstPkgDownload::exist(file.md5) ? dirtype::fpkg : dirtype::url;
}

void ABResMgr::try_free_disk_space(const BundleRecords& update_list, const BundlesByName& abs) {
  if (update_list.IsEmpty()) return;
  std::unordered_set<std::string> current;
  for (const auto& [_, record] : abs) current.insert(ab_fname(*record));
  Guarded("cache clean-up", [&] {
    for (const std::string& name : FileNamesIn(abdir_inram())) {
      if (!current.contains(name)) fdel(abdir_inram() + "/" + name);
    }
    TrimHeap();
  });
}

std::string ABResMgr::respath2assetpath(const std::string& respath, bool /*bscene*/) const {
  const std::string lowered = ToLower(respath);
  return kelm_respath2asset_name.GetOr(lowered, lowered);
}

bool ABResMgr::findasset(const std::string& path, bool bscene) const {
  return assets2ab.Contains(respath2assetpath(path, bscene));
}

BundleRecords ABResMgr::getAssetAbsByRootRes(const std::string& path, bool bscene) const {
  BundleRecords list;
  ab_rt::walk_deps(assets2ab.GetOr(respath2assetpath(path, bscene)), list);
  return list;
}

int64_t ABResMgr::get_download_size(const std::string& path, bool bscene) const {
  return ab_rt::BytesToDownload(getAssetAbsByRootRes(path, bscene));
}

int64_t ABResMgr::get_scene_download_size(const std::string& path) const { return get_download_size(path, true); }

void ABResMgr::printab(const ab_rt& record) {
  if (!record.ab) return;
  for (const std::string& key : record.ab->Keys()) Log::Info(key);
}

}  // namespace kelm
