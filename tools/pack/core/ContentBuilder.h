// Turns one kind of source file into assets. At namespace scope, in a folder of its own under builders/:
//
//   const ContentBuilder kSounds({.extension = ".sound", .build = &BuildSound});
//
// A builder refuses its source by throwing, as "file:line: what is wrong". A source that has no builder is copied.
// One whose name starts with '_' is left alone, for other sources to include.
#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "tools/pack/core/PackJob.h"

namespace kelm {

struct ContentBuilder {
  struct Rule {
    std::string extension;
    void (*build)(PackJob& job);
    // One job for all sources of the kind, rather than one each.
    bool together = false;
    // A builder may load, through Assets, what those of an earlier round have made.
    int round = 0;
  };

  explicit ContentBuilder(Rule rule, std::source_location where = std::source_location::current());

  static const ContentBuilder& For(const std::string& extension);

  Rule rule;
  std::string codeFolder;  // From the project's root.
};

// An asset file that has been built and found sound.
struct PackedAsset {
  std::string path;
  std::vector<std::string> references;  // The keys of the assets that loading it loads.
  std::string stamp;                    // Changes when its contents do.
};

// At namespace scope, registers work that is done with the finished assets, on every run of the packer.
struct PackFinisher {
  using Function = void (*)(const PackFolders& folders, const std::vector<PackedAsset>& assets);

  explicit PackFinisher(Function finish);

  static std::vector<Function>& All();
};

}  // namespace kelm
