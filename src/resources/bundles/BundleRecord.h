// What is known at run time of one bundle of the version list, and the handle that a load delivers.
#pragma once

#include <string>

#include "base/Dict.h"
#include "engine/scene/Asset.h"
#include "resources/storage/VersionList.h"

namespace kelm {

class Bundle;
class file_wwwloader;
struct ab_rt;

using BundleRecords = List<Ptr<ab_rt>>;
using BundlesByName = Dict<std::string, Ptr<ab_rt>>;

// Where a bundle's bytes are.
enum class dirtype {
  pkg,   // nowhere
  rom,   // in the package
  ram,   // in the cache
  url,   // only on the server
  fpkg,  // inside the first package
};

struct ab_rt {
  // Resolves the names of every record's dependencies. An edge that would close a cycle is logged and left out.
  static void link_deps(const BundlesByName& records);
  // Appends the record after its dependencies, leaving out what the list has already.
  static void walk_deps(const Ptr<ab_rt>& record, BundleRecords& list);
  static int64_t BytesToDownload(const BundleRecords& records);

  std::string getfullpath() const;
  void set_ab_keepinmemory();

  // What reads the bundle from where it is now. It may run on any thread, and throws if the bundle is unsound: a
  // DamagedBundle if its bytes are not those of its digest, and a damaged copy in the cache is then deleted.
  std::function<Ptr<Bundle>()> Reader() const;
  void Open(Ptr<Bundle> bundle);
  // Whatever was loaded from the bundle stays.
  void Close();

  std::string name;
  BundleRecords deps;
  List<std::string> deps_name;  // Until linked.
  Ptr<Bundle> ab;               // While open.
  dirtype dt = dirtype::rom;
  int lockedcount = 0;  // Counted through every path of dependencies.
  int32_t size = 0;
  ab_restype restype = ab_restype::none;
  bool node_incached = false;
  Ptr<file_wwwloader> loader;  // While it downloads.
  // While bytes of it that were refused as damaged are fetched again: the line that says so, which the download ends
  // with its outcome, so that the damage and the fetch are one line.
  std::string damage;
  std::string md5;
  uint8_t prority = 0;
  bool keep_inmemory_forevery = false;
  bool is_rootres = false;  // Holds an asset that can be asked for by path.
};

struct hres {
  Ptr<Asset> obj;
  Ptr<ab_rt> ab;
};

}  // namespace kelm
