/*
 * Turns a layer's name or number into its index, by a table search and then by parsing.
 */
#include "engine/scene/Layer.h"

#include "base/Text.h"

namespace kelm {

std::optional<int> Layer::Named(std::string_view name) {
  static constexpr std::pair<std::string_view, int> kNames[] = {
      {"Default", kDefault},   {"UI", kUI},           {"minimap", kMinimap},       {"Ground", kGround},
      {"Obstacle", kObstacle}, {"Scenery", kScenery}, {"SceneLabel", kSceneLabel}, {"Glow", kGlow},
      {"UIGlow", kUIGlow},     {"UITop", kUITop},     {"UIActor", kUIActor},       {"Actor", kActor}};
  for (const auto& [known, layer] : kNames) {
    if (known == name) return layer;
  }
  const auto number = ParseInt(name);
  // An empty optional compares less than 0, so text that is no number gives nothing, as do "-1"
  // and "32".
  return number >= 0 && number < kCount ? number : std::nullopt;
}

}  // namespace kelm
