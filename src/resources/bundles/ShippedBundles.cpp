#include "resources/bundles/ShippedBundles.h"

#include "resources/ABResMgr.h"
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
    if (file.keep_inmemory_forevery || file.assets.Exists(isWanted)) Open(file, package);
  }
}

ShippedBundles::~ShippedBundles() {
  for (const auto& [_, record] : m_open) record->Close();
}

void ShippedBundles::ForgetOutdatedAssets() const {
  for (const auto& [_, shipped] : m_open) {
    for (const std::string& key : shipped->ab->Keys()) {
      const BundleRecords current = ABResMgr::inst->getAssetAbsByRootRes(key);
      if (current.IsEmpty() || current.Last()->md5 != shipped->md5) Assets::Forget(key);
    }
  }
}

void ShippedBundles::Open(const ab_infile& file, const Dict<std::string, ab_infile>& package) {
  const auto record = New<ab_rt>();
  if (!m_open.TryAdd(file.name, record)) return;
  record->name = file.name;
  record->md5 = file.md5;
  try {
    record->Open(record->Reader()());
  } catch (const std::exception& error) {
    Fail("The game's file {} cannot be read: {}", file.name, error.what());
  }
  for (const std::string& name : file.deps) {
    if (const ab_infile* dependency = package.Find(name)) Open(*dependency, package);
  }
}

}  // namespace kelm
