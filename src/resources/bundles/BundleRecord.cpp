#include "resources/bundles/BundleRecord.h"

#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "base/Text.h"
#include "core/Log.h"
#include "engine/platform/WebRequest.h"
#include "resources/bundles/Bundle.h"
#include "resources/download/AbFirstPkgDownload.h"
#include "resources/storage/DigestCheck.h"
#include "resources/storage/MappedFile.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

// A package that is an archive can only be read through its URL; a file is mapped, not copied.
Ptr<Bundle> ReadFileOrUrl(const std::string& path, const std::string& md5) {
  if (!Contains(path, "://")) {
    const auto file = std::make_shared<const MappedFile>(path);
    DigestCheck::Require(path, file->Bytes(), md5);
    return New<Bundle>(file, file->Bytes());
  }
  const WebRequest request = WebRequest::Get(path);
  while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (request.Failed()) Fail("{}", request.Error());
  DigestCheck::Require(path, request.Body(), md5);
  return New<Bundle>(std::vector<uint8_t>(request.Body().begin(), request.Body().end()));
}

// A damaged copy in the cache is of no further use, and without it the next update fetches the bundle again.
Ptr<Bundle> ReadCached(const std::string& path, const std::string& md5) {
  try {
    return ReadFileOrUrl(path, md5);
  } catch (const DamagedBundle&) {
    ResFiles::fdel(path);
    throw;
  }
}

// Every walk over the dependencies recurses, so linking leaves out the edges that would keep one from ending.
class Linker {
 public:
  explicit Linker(const BundlesByName& records) : m_records(records) {}

  // Depth first. Gives the length of the longest chain that starts at the record.
  int Link(ab_rt& record) {
    if (const auto linked = m_chains.find(&record); linked != m_chains.end()) return linked->second;
    int chain = 1;
    m_path.insert(&record);
    for (const std::string& name : std::exchange(record.deps_name, {})) {
      if (const Ptr<ab_rt> dependency = m_records.GetOr(name)) chain = std::max(chain, AddEdge(record, dependency) + 1);
    }
    m_path.erase(&record);
    return m_chains[&record] = chain;
  }

 private:
  static constexpr int kLongestChain = 256;

  // The length of the dependency's chain, or 0 if the edge is left out.
  int AddEdge(ab_rt& record, const Ptr<ab_rt>& dependency) {
    if (m_path.contains(dependency.Get())) {
      Log::Error("bundle {0} depends on {1}, which closes a cycle", record.name, dependency->name);
      return 0;
    }
    const int chain = std::ssize(m_path) < kLongestChain ? Link(*dependency) : kLongestChain;
    if (chain == kLongestChain) {
      Log::Error("bundle {0} depends on {1}, in too long a chain", record.name, dependency->name);
      return 0;
    }
    record.deps.Add(dependency);
    return chain;
  }

  const BundlesByName& m_records;
  std::unordered_set<const ab_rt*> m_path;  // The records that are being linked.
  std::unordered_map<const ab_rt*, int> m_chains;
};

}  // namespace

void ab_rt::link_deps(const BundlesByName& records) {
  Linker linker(records);
  for (const auto& [_, record] : records) linker.Link(*record);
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
    return [md5 = md5, size = size] {
      std::vector<uint8_t> bytes = AbFirstPkgDownload::ReadBundle(md5, size);
      DigestCheck::Require("first package/" + md5, bytes, md5);
      return New<Bundle>(std::move(bytes));
    };
  }
  if (dt == dirtype::ram) return [path = getfullpath(), md5 = md5] { return ReadCached(path, md5); };
  return [path = getfullpath(), md5 = md5] { return ReadFileOrUrl(path, md5); };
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
