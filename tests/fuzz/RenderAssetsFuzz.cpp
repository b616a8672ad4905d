/*
 * Decodes each input as a shader, a material and a shape in turn; a Fault in one does not stop the
 * next.
 */
#include "base/Fault.h"
#include "engine/scene/Asset.h"
#include "tests/fuzz/FuzzTarget.h"

namespace kelm {

FUZZ_TARGET(RenderAssets) {
  for (const char* path : {"a.shader", "a.material", "a.shape"}) {
    try {
      Assets::Decode({path, std::string(input)});
    } catch (const Fault&) {
    }
  }
}

}  // namespace kelm
