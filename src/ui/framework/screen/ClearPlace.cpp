#include "ui/framework/screen/ClearPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/framework/screen/FullScreen.h"

namespace kelm {

bool OverlapOnScreen(const Bounds& one, const Bounds& other) {
  const Vec3 low = glm::max(one.Min(), other.Min());
  const Vec3 high = glm::min(one.Max(), other.Max());
  return low.x < high.x && low.y < high.y;
}

float ClearShift(const Bounds& home, std::span<const Bounds> others, float gap) {
  const float screenTop = FullScreen::VirtualSize().y / 2.0f;
  const auto clear = [&](float y) {
    Bounds moved = home;
    moved.center.y += y;
    if (moved.Max().y > screenTop || moved.Min().y < -screenTop) return false;
    return std::ranges::none_of(others, [&](const Bounds& other) { return OverlapOnScreen(moved, other); });
  };
  std::vector<float> places{0};
  for (const Bounds& other : others) {
    places.push_back(other.Max().y + gap - home.Min().y);
    places.push_back(other.Min().y - gap - home.Max().y);
  }
  std::ranges::sort(places, {}, [](float y) { return std::pair(std::abs(y), -y); });
  const auto place = std::ranges::find_if(places, clear);
  return place == places.end() ? 0 : *place;
}

}  // namespace kelm
