/*
 * Approximates a sphere's outline by three circles, each made of twelve straight lines.
 */
#include "world/scene/navigation/tools/DebugLine.h"

namespace kelm {

List<DebugLine> WireSphere(Vec3 centre, float radius, Color color) {
  constexpr int kDegreesPerLine = 30;
  List<DebugLine> lines;
  for (const auto& [axis, spoke] : {std::pair(kUp, kRight), std::pair(kRight, kForward), std::pair(kForward, kUp)}) {
    // The spoke is perpendicular to the axis, so turning it keeps the point on the circle.
    const auto rim = [&](int degrees) { return centre + AngleAxis(degrees, axis) * spoke * radius; };
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerLine)
      lines.Add({rim(degrees), rim(degrees + kDegreesPerLine), color});
  }
  return lines;
}

}  // namespace kelm
