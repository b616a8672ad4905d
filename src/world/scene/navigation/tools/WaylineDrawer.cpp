/*
 * Turns a waypoint network, laid out as nodes below one root, into records for `Waypoints`, and
 * walks a test node along a path found in them. Waypoints hold their own links and settle on the
 * ground when moved; the drawer reads those links for its lines and for the records.
 * simulate_path() asks for a path and sets `start_idx` back to 0, after which Update moves the
 * walker a little further each frame.
 */
#include "world/scene/navigation/tools/WaylineDrawer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

COMPONENT(Waypoint, Component, OPTIONAL(neightbors));
COMPONENT(WaylineDrawer, Component, FIELDS(walkSpeed), OPTIONAL(StartPoint, EndPoint));

namespace {

constexpr const char* kEditorRoot = "_waypoint_editor_";
constexpr float kSnapReach = 2000;

bool SnapToGround(Node& node, float lift) {
  Vec3 position = node.Position();
  // The two distances add up to kSnapReach: a lift of 100 leaves 1900. Where no ground is found
  // the node stays put and the caller gets false.
  if (!MapMgr::getColliderPos(position, lift, kSnapReach - lift)) return false;
  node.SetPosition(position);
  return true;
}

Ref<Node> MakeCube(std::string name) {
  const Ref<Node> cube = Node::Create(std::move(name));
  cube->SetLocalScale(Vec3(2));
  const auto renderer = cube->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Cube());
  renderer->SetMaterial(Material::Placeholder());
  return cube;
}

}  // namespace

void Waypoint::add_neighbor(const Ref<Waypoint>& wp) {
  if (neightbors.Contains(wp)) return;
  // The link must be in the list before the call back, since the Contains test above is what ends
  // the mutual recursion.
  neightbors.Add(wp);
  wp->add_neighbor(this);
}

void Waypoint::rmv_neighbor(const Ref<Waypoint>& wp) {
  if (neightbors.Remove(wp)) wp->rmv_neighbor(this);
}

List<DebugLine> Waypoint::Draw(Vec3 eye) const {
  const Vec3 position = GetNode()->Position();
  return WireSphere(position, sphereScale * Distance(eye, position), kBlue);
}

void Waypoint::OnStarted() { prePos = GetNode()->Position(); }

void Waypoint::Update() {
  constexpr float kLeastMove = 0.1f;
  constexpr float kLift = 100;
  neightbors.RemoveIf([](const Ref<Waypoint>& neighbour) { return !neighbour; });
  // prePos moves on only after a successful snap, so a node with no ground to settle on is tried
  // again on the next frame.
  if (Distance(GetNode()->Position(), prePos) > kLeastMove && SnapToGround(*GetNode(), kLift))
    prePos = GetNode()->Position();
}

std::optional<List<Waypoints::point>> WaylineDrawer::get_waypoints() {
  const Ref<Node> root = Scene::FindNode(kEditorRoot);
  if (!root) return std::nullopt;
  const List<Ref<Node>> children = root->Children();
  List<Waypoints::point> records;
  for (const Ref<Node>& child : children) {
    child->SetName(std::to_string(records.Count()));
    Waypoints::point& record = records.Add({child->Position()});
    // Links are stored as indices into `children`, the same order in which the records are made.
    for (const Ref<Waypoint>& neighbour : child->GetComponent<Waypoint>()->neightbors) {
      record.neighbors.Add(std::max(children.IndexOf(neighbour->GetNode()), 0));
    }
  }
  return records;
}

void WaylineDrawer::AdjPos(const Ref<Node>& node) { SnapToGround(*node, kSnapReach / 2); }

List<DebugLine> WaylineDrawer::Draw() {
  List<DebugLine> lines;
  const Ref<Node> root = Scene::FindNode(kEditorRoot);
  if (!root) return lines;
  for (const Ref<Waypoint>& waypoint : root->GetComponentsInChildren<Waypoint>()) {
    for (const Ref<Waypoint>& neighbour : waypoint->neightbors) {
      if (neighbour) lines.Add({waypoint->GetNode()->Position(), neighbour->GetNode()->Position(), kGreen});
    }
  }
  return lines;
}

void WaylineDrawer::simulate_path() {
  if (!Waypoints::has_data()) {
    if (const auto records = get_waypoints()) Waypoints::set_points(*records);
  }
  Waypoints::find_path(StartPoint->Position(), EndPoint->Position());
  start_idx = 0;
}

void WaylineDrawer::OnCreated() {
  if (StartPoint) return;
  StartPoint = MakeCube("TestCube_Start");
  EndPoint = MakeCube("TestCube_End");
}

void WaylineDrawer::Update() {
  if (!StartPoint || !EndPoint) return;
  AdjPos(StartPoint);
  AdjPos(EndPoint);
  const int count = Waypoints::path_finded_node_num();
  // Indices below `count` are path positions, `count` itself is EndPoint, and anything above means
  // arrived. With three path positions the walker takes 0, 1 and 2, then EndPoint at 3, and rests
  // at 4; with none it goes straight to EndPoint.
  if (start_idx > count) return;
  const Vec3 goal = start_idx < count ? Waypoints::get_path_pos(start_idx) : EndPoint->Position();
  const Vec3 reached = MoveTowards(StartPoint->Position(), goal, walkSpeed * Clock::DeltaTime());
  StartPoint->SetPosition(reached);
  if (reached == goal) ++start_idx;
}

}  // namespace kelm
