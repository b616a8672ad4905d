/*
 * The constructor does the whole setup: it reads the package's list, lets Add collect the records,
 * starts a reading for each and opens each record with its result. The destructor closes them
 * again. ForgetOutdatedAssets compares the open bundles with what ABResMgr::inst lists, so the
 * manager must know the updated bundles by then.
 */
#include "resources/bundles/ShippedBundles.h"

#include "resources/ABResMgr.h"
#include "resources/Background.h"
#include "resources/bundles/Bundle.h"

namespace kelm {
namespace {

Ptr<ab_vlist> ReadPackageList() {
  const std::string path = ResLocations::romdir() + "/" + ab_vlist::name;
  const WebRequest request = WebRequest::Get(ResLocations::to_www_path(path));
  WebRequest::WaitForAll();
  if (request.Failed()) Fail("{} holds no content", ResLocations::romdir());
  const Ptr<ab_vlist> list = ab_vlist::read(request.Body());
  if (!list) Fail("The list of the game's files, {}, is damaged", path);
  return list;
}

}  // namespace

ShippedBundles::ShippedBundles(std::string_view asset) {
  const std::string wanted = Assets::KeyOf(asset);
  const auto isWanted = [&](const std::string& path) {
    return path.find(wanted) != path.npos && ResLocations::AssetKeyOf(path) == wanted;
  };
  const auto package = ReadPackageList()->todict();
  for (const auto& [_, file] : package) {
    if (file.keep_inmemory_forevery || file.assets.Exists(isWanted)) Add(file, package);
  }
  // Each is checked against its digest as it is read, so they are read side by side.
  std::vector<Background<Ptr<Bundle>>> readings;
  readings.reserve(m_open.Count());
  for (const auto& [_, record] : m_open) readings.emplace_back(true, record->Reader());
  auto reading = readings.begin();
  // m_open has not changed since the readings were started, so this walk meets the records in the
  // same order and each Take fits its record.
  for (const auto& [name, record] : m_open) {
    try {
      record->Open((reading++)->Take());
    } catch (const std::exception& error) {
      Fail("The game's file {} cannot be read: {}", name, error.what());
    }
  }
}

ShippedBundles::~ShippedBundles() {
  for (const auto& [_, record] : m_open) record->Close();
}

void ShippedBundles::ForgetOutdatedAssets() const {
  for (const auto& [_, shipped] : m_open) {
    for (const std::string& key : shipped->ab->Keys()) {
      const BundleRecords current = ABResMgr::inst->getAssetAbsByRootRes(key);
      // An equal md5 means equal bytes, so such an asset may stay loaded.
      if (current.IsEmpty() || current.Last()->md5 != shipped->md5) Assets::Forget(key);
    }
  }
}

void ShippedBundles::Add(const ab_infile& file, const Dict<std::string, ab_infile>& package) {
  const auto record = New<ab_rt>();
  // The record is entered before its dependencies are followed, so a shared bundle is added once
  // and a cycle of dependencies ends here.
  if (!m_open.TryAdd(file.name, record)) return;
  record->name = file.name;
  record->md5 = file.md5;
  for (const std::string& name : file.deps) {
    if (const ab_infile* dependency = package.Find(name)) Add(*dependency, package);
  }
}

}  // namespace kelm
