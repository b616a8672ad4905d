// For authors: a waypoint network as nodes below "_waypoint_editor_", and a walker that tries it out.
#pragma once

#include "engine/scene/Component.h"
#include "world/scene/navigation/Waypoints.h"
#include "world/scene/navigation/tools/DebugLine.h"

namespace kelm {

// Stays on the ground when it is moved.
class Waypoint : public Component {
 public:
  static constexpr float sphereScale = 0.02f;

  // Both keep the link symmetric.
  void add_neighbor(const Ref<Waypoint>& wp);
  void rmv_neighbor(const Ref<Waypoint>& wp);
  // A sphere that looks the same size from anywhere.
  List<DebugLine> Draw(Vec3 eye) const;

  List<Ref<Waypoint>> neightbors;

 private:
  void OnStarted() override;
  void Update() override;

  Vec3 prePos;
};

class WaylineDrawer : public Component {
 public:
  // Also names each waypoint's node after its index.
  static std::optional<List<Waypoints::point>> get_waypoints();
  static void AdjPos(const Ref<Node>& node);
  static List<DebugLine> Draw();
  void simulate_path();

  Ref<Node> StartPoint;  // The walker.
  Ref<Node> EndPoint;
  float walkSpeed = 100;

 private:
  void OnCreated() override;
  void Update() override;

  int start_idx = 0;
};

}  // namespace kelm
