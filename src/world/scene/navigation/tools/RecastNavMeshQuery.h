// For test scenes: tries a navigation mesh out on its own, with a path, a smoothed path and a crowd.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "world/scene/navigation/MapDefine.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgentParams;

namespace kelm {

class Material;

// Marks the mesh's node.
class RecastNavMesh : public Component {};

class RecastNavMeshQuery : public Component {
 public:
  static constexpr int MaxPolys = 256;
  static constexpr int MaxSmooth = 2048;

  struct SteerTarget {
    Vec3 steerPos;
    bool endOfPath;
    bool offMesh;
    PolyRef steerPosRef;
  };

  // Throws if the mesh cannot be read.
  void Initialize();
  void InitializeQuery(std::shared_ptr<dtNavMesh> navMesh);

  void GeneratePath();
  void SmoothGeneratedPath();
  void DrawPathGeometry();

  // The first corner of the way along `path` that is not within reach already.
  std::optional<SteerTarget> GetSteerTarget(Vec3 from, Vec3 to, float minTargetDistance,
                                            const List<PolyRef>& path) const;
  // Makes the corridor begin where a move that passed through `visited` has ended.
  static void FixupCorridor(List<PolyRef>& path, int maxPath, const List<PolyRef>& visited);
  static bool InRange(Vec3 a, Vec3 b, float r, float h);
  // The nearest polygon within two units; `point` becomes the nearest point on it.
  PolyRef FindNearest(Vec3& point, unsigned* status = nullptr) const;

  // A resource in XML if it has no extension, or else a file in the stored form.
  std::string FilePath;
  Ref<Node> StartPosition;
  Ref<Node> EndPosition;
  Ptr<Material> mat;

  List<PolyRef> polys;
  List<Vec3> SmoothPath;
  bool doneSmoothing = false;
  std::shared_ptr<dtCrowd> Crowd;

 private:
  void OnCreated() override;
  void Update() override;
  PolyRef LocateEnd(Vec3 position, const char* report) const;
  Vec3 StepTowards(Vec3 from, const SteerTarget& target, List<PolyRef>& corridor) const;
  Vec3 CrossConnection(Vec3 from, PolyRef connection, List<PolyRef>& corridor);
  void AppendSmooth(Vec3 point);

  std::shared_ptr<dtNavMesh> m_navMesh;
  std::shared_ptr<dtNavMeshQuery> _navMeshQuery;
  std::shared_ptr<dtQueryFilter> filter;
  PolyRef startRef = 0;
  PolyRef endRef = 0;
  Vec3 startPos;
  Vec3 endPos;
};

// One member of that crowd, which walks to its target.
class DetourActor : public Component {
 public:
  struct Params {
    float Radius = 0.6f;
    float Height = 2;
    float MaxAcceleration = 8;
    float MaxSpeed = 3.5f;
    float CollisionQueryRange = 12 * 0.6f;
    float PathOptimizationRange = 18;
    uint8_t UpdateFlags = 0;
    uint8_t ObstacleAvoidanceType = 3;
    float SeparationWeight = 2;
  };

  void ResetTarget();
  void ResetValues();
  // Null until it has joined a crowd.
  const dtCrowdAgentParams* AgentParams() const;

  Ref<Node> Target;
  Params param;
  float WaitForUpdate = 0;  // Seconds between looks at the target.

 private:
  void OnStarted() override;
  void Update() override;

  Ref<RecastNavMeshQuery> m_harness;
  int AgentId = -1;
  Vec3 targetPos;
  float _timeSinceUpdate = 0;
};

}  // namespace kelm
