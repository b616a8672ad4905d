#include "resources/bundles/BundleRecord.h"

#include <thread>

#include "base/Files.h"
#include "base/Text.h"
#include "core/Log.h"
#include "engine/platform/WebRequest.h"
#include "resources/bundles/Bundle.h"
#include "resources/download/AbFirstPkgDownload.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

// A package that is an archive can only be read through its URL.
std::vector<uint8_t> ReadFileOrUrl(const std::string& path) {
  if (!Contains(path, "://")) return Files::Read(path);
  const WebRequest request = WebRequest::Get(path);
  while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (request.Failed()) Fail("{}", request.Error());
  return {request.Body().begin(), request.Body().end()};
}

// Depth first. `path` holds the records that are being linked, so an edge to one of them closes a cycle.
void Link(ab_rt& record, const BundlesByName& records, std::unordered_set<const ab_rt*>& path) {
  path.insert(&record);
  for (const std::string& name : std::exchange(record.deps_name, {})) {
    const Ptr<ab_rt> dependency = records.GetOr(name);
    if (!dependency) continue;
    if (path.contains(dependency.Get())) {
      Log::Error("bundle {0} depends on {1}, which closes a cycle", record.name, name);
      continue;
    }
    Link(*dependency, records, path);
    record.deps.Add(dependency);
  }
  path.erase(&record);
}

}  // namespace

void ab_rt::link_deps(const BundlesByName& records) {
  std::unordered_set<const ab_rt*> path;
  for (const auto& [_, record] : records) Link(*record, records, path);
}

void ab_rt::walk_deps(const Ptr<ab_rt>& record, BundleRecords& list) {
  if (!record || list.Contains(record)) return;
  for (const Ptr<ab_rt>& dependency : record->deps) walk_deps(dependency, list);
  list.Add(record);
}

int64_t ab_rt::BytesToDownload(const BundleRecords& records) {
  int64_t total = 0;
  for (const Ptr<ab_rt>& record : records) {
    if (record->dt == dirtype::url) total += record->size;
  }
  return total;
}

std::string ab_rt::getfullpath() const {
  switch (dt) {
    case dirtype::rom:
      return ResLocations::abfpath_inrom(*this);
    case dirtype::ram:
      return ResLocations::abfpath_inram(*this);
    case dirtype::url:
    case dirtype::fpkg:
      return ResLocations::aburl(*this);
    case dirtype::pkg:
      break;
  }
  return "";
}

void ab_rt::set_ab_keepinmemory() {
  keep_inmemory_forevery = true;
  // One that has the flag already passes it on in its own turn.
  for (const Ptr<ab_rt>& dependency : deps) {
    if (!dependency->keep_inmemory_forevery) dependency->set_ab_keepinmemory();
  }
}

std::function<Ptr<Bundle>()> ab_rt::Reader() const {
  if (dt == dirtype::fpkg) {
    return [md5 = md5, size = size] { return New<Bundle>(AbFirstPkgDownload::ReadBundle(md5, size)); };
  }
  return [path = getfullpath()] { return New<Bundle>(ReadFileOrUrl(path)); };
}

void ab_rt::Open(Ptr<Bundle> bundle) {
  if (ab) return;
  ab = std::move(bundle);
  Assets::Mount(ab);
}

void ab_rt::Close() {
  if (ab) Assets::Unmount(std::exchange(ab, nullptr));
}

}  // namespace kelm
