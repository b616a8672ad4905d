#include <cstdlib>

#include "resources/bundles/Bundle.h"
#include "resources/storage/VersionList.h"
#include "tests/fuzz/FuzzTarget.h"

// Plain or zipped. A list that reads must come back the same from its own encoding.
FUZZ_TARGET(VersionList) {
  using namespace kelm;
  const auto list = input.starts_with("PK") ? ab_vlist::read_from_zip(AsBytes(input)) : ab_vlist::read(AsBytes(input));
  if (list && ab_vlist::read(ByteSpan(list->Encode()))->files != list->files) std::abort();
}

FUZZ_TARGET(Bundle) {
  using namespace kelm;
  std::optional<Bundle> bundle;
  try {
    bundle.emplace(std::vector<uint8_t>(input.begin(), input.end()));
  } catch (const Fault&) {
    return;
  }
  for (const std::string& key : bundle->Keys()) {
    if (bundle->Read(key)->contents.size() > input.size()) std::abort();
  }
}
