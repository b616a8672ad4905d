// The chain that glow, bloom and depth of field share: shrink the picture, blur it, and combine it with the original.
#pragma once

#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

class Material;
class RenderTarget;

namespace Blur {

// Of the material's shader. The last one is given the blurred picture as "_Bloom".
struct Passes {
  int shrink;
  int across;
  int down;
  int combine;
};

struct Settings {
  int divisor = 1;
  int iterations = 1;
  Vec4 parameter{1, 0, 0, 0};  // "_Parameter". Its x is the spread, which grows by one with each iteration.
};

void Apply(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination, const Ptr<Material>& material,
           const Passes& passes, const Settings& settings);

}  // namespace Blur

}  // namespace kelm
