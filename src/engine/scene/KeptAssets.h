// Assets that a template wants only later, perhaps after the bundles that hold them have been closed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace kelm {

// A source that knows what each of its assets was found to refer to when it was packed, such as a bundle.
class ReferencingSource {
 public:
  virtual ~ReferencingSource() = default;
  virtual std::vector<std::string> ReferencesOf(const std::string& key) const = 0;
};

namespace Assets {

// Counts `path` among the references of the asset that is being decoded, without decoding it, and gives a source that
// can still read it and what it refers to once their own sources are gone. Gives nothing if no mounted source has it.
Ptr<AssetSource> Keep(std::string_view path);
// Find, with `kept` mounted for the time of the call.
Ptr<Asset> FindKept(std::string_view path, const Ptr<AssetSource>& kept);

}  // namespace Assets
}  // namespace kelm
