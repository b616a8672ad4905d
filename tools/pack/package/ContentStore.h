// The folder that a resource service serves, into which bundles and versions are published, and out of which packages
// are installed. Files are named by their digests, so nothing is ever written twice.
#pragma once

#include <filesystem>
#include <set>

#include "resources/bundles/Bundle.h"
#include "resources/storage/VersionList.h"

namespace kelm {

struct Release {
  ab_vlist list;
  std::string gameVersion = "1.0.0";
  int globalVersion = 2;
  // The first package holds the bundles above `shippedPriority`, up to `firstPackagePriority`.
  int shippedPriority = 0;
  int firstPackagePriority = 5;
};

class ContentStore {
 public:
  enum class Install { Full, Minimum };

  explicit ContentStore(std::filesystem::path folder);

  // The entry has its name, digest, size and assets; the rest is the caller's to fill in.
  ab_infile AddBundle(const std::string& name, const std::vector<Bundle::Entry>& entries);
  bool Has(const ab_infile& bundle) const;

  // Stores the release's list and first package, and its version-check file as "<name>.ncf", which it also returns.
  std::string Publish(const Release& release, const std::string& name);
  // Makes `package` the package of a release that has been published under that name. `urls` is its URL list.
  void WritePackage(const Release& release, const std::string& name, Install install, const std::string& urls,
                    const std::filesystem::path& package) const;
  // Removes every file that no release published through this object needs.
  void RemoveUnused() const;

  std::filesystem::path Files() const { return m_folder / "android/ab/nn"; }

 private:
  void Store(const std::string& fileName, ByteSpan bytes) const;
  std::string PublishFirstPackage(const Release& release);

  std::filesystem::path m_folder;
  std::set<std::string> m_used;
};

}  // namespace kelm
