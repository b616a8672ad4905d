// The packer's last step: the assets become bundles, and those the sandbox's resource service and its two packages.
//
//   service/   what the sandbox serves: the versions "current" and "newer"
//   package/   the full install of the current version
//   minimum/   its minimum install
//
// Each asset has a bundle of its own, so bundles depend on one another without cycles and an update is small.
#include <nlohmann/json.hpp>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "resources/storage/ResFiles.h"
#include "sandbox/server/ResourceService.h"
#include "tools/pack/core/ContentBuilder.h"
#include "tools/pack/package/ContentStore.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// The game reads all placement files through the bundle of the first.
constexpr std::string_view kPlacementFolder = "config/json/";
// The engine asks for these by itself, so they stay in memory.
constexpr std::string_view kThemeFolder = "ui/theme/";
// Any rich text may need this, also in an alert that comes before it has been preloaded.
constexpr std::string_view kSharedObjects = "ui/prefab/shareobj(rv)";

// A minimum install ships with 0, finds 5 in its first package, and fetches the rest as it goes.
constexpr uint8_t kShipped = 0;
constexpr uint8_t kLaterPriority = 7;
// The first match counts. The click is shipped, or each press in the download window would ask for a download.
constexpr std::pair<std::string_view, uint8_t> kPriorities[] = {
    {"ui/", kShipped}, {"config/", kShipped}, {"util/", kShipped},       {"shaders/", kShipped}, {"model/player/", 5},
    {"scene/", 5},     {"waypoints/", 5},     {"audio/click", kShipped}, {"audio/", 10},         {"video/", 10}};

constexpr std::pair<std::string_view, ab_restype> kKinds[] = {
    {".png", ab_restype::img},       {".controller", ab_restype::ani}, {".flac", ab_restype::audio},
    {".shader", ab_restype::shader}, {".faces", ab_restype::font},     {".scene", ab_restype::scene},
    {".glb", ab_restype::fbx},       {".xml", ab_restype::prefab}};

std::string BundleNameOf(const std::string& key) {
  return "bundles/" + (key.starts_with(kPlacementFolder) ? "config/placements" : key) + ".bundle";
}

uint8_t PriorityOf(const std::string& key) {
  for (const auto& [folder, priority] : kPriorities) {
    if (key.starts_with(folder)) return priority;
  }
  return kLaterPriority;
}

ab_restype KindOf(const std::string& path) {
  for (const auto& [extension, kind] : kKinds) {
    if (path.ends_with(extension)) return kind;
  }
  return ab_restype::asset;
}

// Makes the list of the current version. A bundle whose assets are as in the last run is not made again.
class Bundler {
 public:
  Bundler(const PackFolders& folders, ContentStore& store, const std::vector<PackedAsset>& assets)
      : m_folders(folders), m_store(store), m_previous(ab_vlist::read((folders.output / "package/r.vlist").string())) {
    for (const PackedAsset& asset : assets) m_members[BundleNameOf(Assets::KeyOfFile(asset.path))].push_back(asset);
  }

  ab_vlist Run(const nlohmann::json& previousStamps, const nlohmann::json& stamps) {
    const auto previous = m_previous ? m_previous->todict() : Dict<std::string, ab_infile>();
    for (const auto& [name, members] : m_members) {
      const ab_infile* old = previous.Find(name);
      const bool current = old && m_store.Has(*old) && previousStamps.value(name, "") == stamps.value(name, "");
      m_bundles.Add(name, Describe(current ? *old : Build(name, members), members));
    }
    for (const auto& [name, bundle] : m_bundles) PassOnPriority(bundle);
    return {m_bundles.Values()};
  }

  nlohmann::json Stamps() const {
    auto stamps = nlohmann::json::object();
    for (const auto& [name, members] : m_members) {
      std::string stamp;
      for (const PackedAsset& asset : members) stamp += asset.path + asset.stamp + Join(asset.references, " ");
      stamps[name] = Md5(stamp);
    }
    return stamps;
  }

 private:
  ab_infile Build(const std::string& name, const std::vector<PackedAsset>& members) {
    std::deque<std::string> contents;
    std::vector<Bundle::Entry> entries;
    for (const PackedAsset& asset : members) {
      contents.push_back(Files::ReadText(m_folders.Assets() / asset.path));
      entries.push_back({asset.path, asset.references, contents.back()});
    }
    return m_store.AddBundle(name, entries);
  }

  ab_infile Describe(ab_infile bundle, const std::vector<PackedAsset>& members) const {
    const std::string key = Assets::KeyOfFile(members.front().path);
    bundle.restype = KindOf(members.front().path);
    bundle.keep_inmemory_forevery = key.starts_with(kThemeFolder) || key == kSharedObjects;
    bundle.prority = PriorityOf(key);
    bundle.deps.Clear();
    for (const PackedAsset& asset : members) {
      for (const std::string& reference : asset.references) {
        const std::string other = BundleNameOf(reference);
        if (other != bundle.name && m_members.contains(other) && !bundle.deps.Contains(other)) bundle.deps.Add(other);
      }
    }
    return bundle;
  }

  // What a bundle needs comes no later than the bundle itself.
  void PassOnPriority(const ab_infile& bundle) {
    for (const std::string& name : bundle.deps) {
      ab_infile& dependency = m_bundles[name];
      if (dependency.prority <= bundle.prority) continue;
      dependency.prority = bundle.prority;
      PassOnPriority(dependency);
    }
  }

  const PackFolders& m_folders;
  ContentStore& m_store;
  Ptr<ab_vlist> m_previous;
  std::map<std::string, std::vector<PackedAsset>> m_members;
  Dict<std::string, ab_infile> m_bundles;
};

// The two versions differ in one text, which names the version.
Release Edition(ContentStore& store, ab_vlist list, int versionsLater) {
  Release release{std::move(list), fmt::format("1.0.{}", versionsLater)};
  release.list.version += versionsLater;
  release.list.files.Add(store.AddBundle(BundleNameOf("edition"), {{"Edition.txt", {}, release.gameVersion}}));
  return release;
}

void Package(const PackFolders& folders, const std::vector<PackedAsset>& assets) {
  const fs::path stampsPath = folders.output / "bundles.json";
  auto previousStamps = nlohmann::json::parse(Files::TryReadText(stampsPath).value_or(""), nullptr, false);
  if (!previousStamps.is_object()) previousStamps = nlohmann::json::object();
  // Until this run has ended, the package's list may be newer than the stamps.
  fs::remove(stampsPath);

  ContentStore store(folders.output / "service");
  Bundler bundler(folders, store, assets);
  const nlohmann::json stamps = bundler.Stamps();
  const ab_vlist list = bundler.Run(previousStamps, stamps);
  const Release current = Edition(store, list, 0);
  store.Publish(current, ResourceService::kCurrent);
  store.Publish(Edition(store, list, 1), ResourceService::kNewer);

  const std::string urls = ResourceService::UrlList(HttpServer::UrlOf(HttpServer::kUsualPort));
  store.WritePackage(current, ResourceService::kCurrent, ContentStore::Install::Full, urls, folders.output / "package");
  store.WritePackage(current, ResourceService::kCurrent, ContentStore::Install::Minimum, urls,
                     folders.output / "minimum");
  store.RemoveUnused();
  ResFiles::fwrite(stampsPath, AsBytes(stamps.dump()));
}

const PackFinisher kPackaging(&Package);

}  // namespace
}  // namespace kelm
