/*
 * Finds ways over a graph of nodes held in static lists. Loading replaces the nodes and edges as a
 * whole. A query then picks a node near each end, runs an A* search between them, follows the
 * parent links back into a list of node indices, and trims both ends. The search keeps its marks
 * in the nodes themselves and in shared lists, so searches cannot overlap, and each must end by
 * resetting what it touched.
 */
#include "world/scene/navigation/Waypoints.h"

#include "base/Checked.h"
#include "base/Nrbf.h"
#include "engine/scene/Asset.h"

namespace kelm {
namespace {

constexpr const char* kRecordClass = "Waypoints+point";
// One for each end of a path. They have no neighbours and no edge, so neither the search nor
// NearestNode can arrive at them.
constexpr int kSpareNodes = 2;
// The square of 10,000 units; an edge at this distance or beyond does not count as near.
constexpr float kFarthestSquared = 1e8f;

Waypoints::point ReadPoint(const Nrbf::Value& value) {
  const Nrbf::Record& record = value.AsRecord(kRecordClass);
  Waypoints::point point{{record["posx"].AsFloat(), record["posy"].AsFloat(), record["posz"].AsFloat()}};
  if (!IsFinite(point.pos)) Fail("a waypoint has no position");
  for (const Nrbf::Value& neighbour : record["neighbors"].AsItems())
    point.neighbors.Add(static_cast<int>(neighbour.AsInteger()));
  return point;
}

}  // namespace

List<Waypoints::point_rt> Waypoints::points;

void Waypoints::load_datas(const Ptr<TextAsset>& file) { file ? load_datas(AsBytes(file->text)) : set_points(); }

// Clears first, so that whatever stops the reading leaves an empty network instead of the previous
// map's.
void Waypoints::load_datas(ByteSpan stream) {
  set_points();
  Guarded("waypoints", [&] {
    const Nrbf::Value root = Nrbf::Read(stream, {kRecordClass});
    const auto* array = std::get_if<Nrbf::Array>(&root.content);
    if (!array || array->itemClass != kRecordClass) return;
    // All records are read before any is linked, since a neighbour's index may point to a later
    // one.
    List<point> records;
    for (const Nrbf::Value& item : array->items) records.Add(ReadPoint(item));
    set_points(records);
  });
}

std::vector<uint8_t> Waypoints::Encode(const List<point>& records) {
  Nrbf::Array array{kRecordClass};
  for (const auto& [pos, neighbors] : records) {
    Nrbf::Array indices{.itemPrimitive = Nrbf::Primitive::Int32};
    for (const int neighbour : neighbors) indices.items.push_back({neighbour});
    array.items.push_back({Nrbf::Record{
        kRecordClass, {{"posx", {pos.x}}, {"posy", {pos.y}}, {"posz", {pos.z}}, {"neighbors", {indices}}}}});
  }
  return Nrbf::Write({std::move(array)});
}

void Waypoints::set_points(const List<point>& records) {
  set_points();
  // Built aside and moved in at the end, so a bad index that throws halfway leaves the lists
  // empty.
  List<point_rt> nodes;
  List<std::pair<int, int>> edges;
  for (const auto& [pos, neighbors] : records) {
    point_rt node{pos, neighbors};
    for (const int neighbour : neighbors) {
      node.neighbors_len.Add(get_cost(pos - records[neighbour].pos));
      // The node is not added yet, so the count is its own index. A link between 2 and 5 that both
      // list is stored once, at node 2.
      if (neighbour >= nodes.Count()) edges.Add({nodes.Count(), neighbour});
    }
    nodes.Add(std::move(node));
  }
  nodes.Resize(nodes.Count() + kSpareNodes);
  points = std::move(nodes);
  lines = std::move(edges);
}

void Waypoints::set_points() {
  points.Clear();
  lines.Clear();
  // The path holds indices into `points` and means nothing without them.
  path_finded.Clear();
}

bool Waypoints::has_data() { return !points.IsEmpty(); }

Vec3 Waypoints::get_path_pos(int i) { return get_pointpos(path_finded[i]); }

Vec3 Waypoints::get_pointpos(int pidx) { return points[pidx].pos; }

// Whole units, fraction dropped: a length of 5.9 costs 5. Link lengths and the estimate both use
// this.
int Waypoints::get_cost(Vec3 dv) { return TruncateToInt(Length(dv)); }

float Waypoints::get_nearest_dists(int seg_idx, Vec3 p, int& nearest_point) {
  const auto [first, second] = lines[seg_idx];
  const Vec3 edge = points[second].pos - points[first].pos;
  // Clamping keeps the foot of the perpendicular on the edge, so a point beyond an end is measured
  // to that end.
  const float along = Clamp(Dot(p - points[first].pos, Normalized(edge)), 0, Length(edge));
  nearest_point = along > Length(edge) / 2 ? second : first;
  return SqrLength(p - (points[first].pos + Normalized(edge) * along));
}

// Takes the nearest edge, then its nearer end, which need not be the nearest node of all. Gives -1
// if no edge is near enough.
int Waypoints::NearestNode(Vec3 p) {
  int nearest = -1;
  float least = kFarthestSquared;
  for (int edge = 0; edge < lines.Count(); ++edge) {
    int end = -1;
    const float distance = get_nearest_dists(edge, p, end);
    if (distance < least) std::tie(least, nearest) = std::pair(distance, end);
  }
  return nearest;
}

void Waypoints::find_path(Vec3 start, Vec3 end) {
  path_finded.Clear();
  const int startNode = NearestNode(start);
  const int endNode = NearestNode(end);
  if (startNode < 0 || endNode < 0) return;
  findpath(startNode, endNode, end);

  TrimFront(start, points.Count() - kSpareNodes);
  path_finded.Reverse();
  // With the path reversed, the same code trims the far end. It needs its own spare node, because
  // on a short path the first may still be in use.
  TrimFront(end, points.Count() - 1);
  path_finded.Reverse();

  if (path_finded.IsEmpty()) return;
  const float straight = SqrLength(end - start);
  if (straight < SqrLength(get_path_pos(0) - start) || straight < SqrLength(get_pointpos(path_finded.Last()) - end))
    path_finded.Clear();
}

// A walker who is beside the first leg joins it at half a right angle, instead of going back to its start.
void Waypoints::TrimFront(Vec3 from, int spare) {
  if (path_finded.Count() < 2) return;
  const Vec3 leg = get_path_pos(1) - get_path_pos(0);
  const float along = Dot(from - get_path_pos(0), Normalized(leg));
  if (along <= 0) return;
  const Vec3 abreast = get_path_pos(0) + Normalized(leg) * along;
  const float aside = Distance(from, abreast);
  // On a leg of 10, a walker 4 along and 3 aside joins at 7. At 8 along and 3 aside the joining
  // point would lie past the next node, so the first node is simply dropped.
  if (Length(leg) - along <= aside) {
    path_finded.RemoveAt(0);
    return;
  }
  points[spare].pos = abreast + Normalized(leg) * aside;
  path_finded[0] = spare;
}

// The start is closed at once and never gets a parent, which is where calc_path stops. If start
// and end are the same, the path is that one node.
void Waypoints::findpath(int start, int end, Vec3 endpos) {
  touched_nodes.Add(start);
  int node = start;
  while (node != end && node >= 0) {
    points[node].bclostlist = true;
    for (int i = 0; i < points[node].neighbors.Count(); ++i) {
      if (!points[points[node].neighbors[i]].bclostlist) add_openlist(node, i, end, endpos);
    }
    node = openlist.IsEmpty() ? -1 : openlist.RemoveLast();
  }
  if (node == end) calc_path(end);
  reset_stat();
}

void Waypoints::add_openlist(int pid, int nidx, int endpoint, Vec3 endpos) {
  const int index = points[pid].neighbors[nidx];
  const int reached = points[pid].cost_cur + points[pid].neighbors_len[nidx];
  point_rt& node = points[index];
  // A parent marks a node as already reached; only a strictly shorter way replaces it.
  if (node.pid >= 0 && reached >= node.cost_cur) return;
  touched_nodes.Add(index);
  node.pid = pid;
  node.cost_cur = reached;
  node.cost = reached + get_cost(endpos - node.pos);

  openlist.Remove(index);
  // Once the end is the cheapest, nothing overtakes it.
  if (!openlist.IsEmpty() && openlist.Last() == endpoint) return;
  // Costs fall towards the back. Into 9, 7, 4 a new 7 goes just before the 4, and so is taken
  // before the older 7.
  const int cheaper = openlist.FindIndex([&](int other) { return points[other].cost < node.cost; });
  openlist.Insert(cheaper < 0 ? openlist.Count() : cheaper, index);
}

void Waypoints::calc_path(int end) {
  for (int node = end; node >= 0; node = points[node].pid) path_finded.Add(node);
  path_finded.Reverse();
}

// Resets only the nodes the search reached, not the whole network. The next search relies on
// finding no parents or closed marks.
void Waypoints::reset_stat() {
  for (const int index : touched_nodes) {
    point_rt& node = points[index];
    node.pid = -1;
    node.cost_cur = node.cost = 0;
    node.bclostlist = false;
  }
  touched_nodes.Clear();
  openlist.Clear();
}

}  // namespace kelm
