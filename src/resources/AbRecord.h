// The package builders' tool for deciding what a first package holds, and how large it becomes. While a recorder
// exists, every path that the client loads is recorded. Manifests are text files with one resource path a line.
#pragma once

#include <optional>
#include <set>

#include "resources/storage/VersionList.h"

namespace kelm {

class AbRecord {
 public:
  using Paths = std::set<std::string>;

  // One size class of first package.
  struct FirstPKGResDir {
    int priority;
    int level;  // Holds the quests of the chapters up to this level.
    bool loadBoss;
    std::string filePath;
    std::string fileRmv;
    std::string fileAdd;
    std::string fileModel;
  };

  static const List<FirstPKGResDir> ResDir;
  static const List<std::string> spec_scenes;

  static inline Ptr<AbRecord> inst;
  // The builders' settings: where the manifests' paths start, and where versions are published.
  static inline std::string projectRoot = ".";
  static inline std::string shareRoot;

  // Makes a new recorder the current one.
  static Ptr<AbRecord> Begin();
  // False if the path has only now been recorded.
  static bool on_touch_rootres(const std::string& respath);

  static std::optional<FirstPKGResDir> GetResDir(int priority);
  // These throw for a priority without a size class.
  static std::string FirstPKGResManifestFilePath(int priority);
  static std::string FirstPKGResManifestFileRmv(int priority);
  static std::string FirstPKGResManifestFileAdd(int priority);
  static std::string FirstPKGResModel(int priority);
  static int FirstPKGLevel(int priority);
  static List<int> config_scenes(int priority);

  static void SetAsset2FirtPkg(const std::string& path, int priority);
  // These two read the game's tables, and so are defined in update/FirstPackageManifest.cpp.
  static void FirstPKGResWrite(int priority);
  static void task_asset(int priority, int level);

  // A missing manifest reads as empty.
  static Paths ReadManifestFiles(const std::string& fpath);
  // The manifest with its additions and without its removals.
  static Paths ReadFirstPkgRes(int priority);
  // The bundles that hold those resources, and all that they depend on.
  static List<ab_infile> getFirstPkgRes(const Paths& names, const ab_vlist& vlist,
                                        const Dict<std::string, ab_infile>& byName);

  // Sizes in bytes. They are 0 if the published version list cannot be read.
  static int64_t read(int priority);
  static int64_t calc_sharefiles_size(const List<std::string>& names);
  int64_t CalcPkgResSize(const Paths& names);

  Paths recorded_rootres;
  int64_t first_pkg_size = 0;

 private:
  void calc_firstpkg_size();
  const ab_vlist& PublishedList();

  Ptr<ab_vlist> m_vlist;
  Dict<std::string, ab_infile> m_abs_dict;
};

}  // namespace kelm
