// The current map's hand-placed network of roads, "Waypoints/<scene>". Automatic walks follow it where that pays.
#pragma once

#include "base/Bytes.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

class TextAsset;

class Waypoints {
 public:
  struct point {
    Vec3 pos;
    List<int> neighbors;
  };

  // A missing or damaged file leaves no network.
  static void load_datas(const Ptr<TextAsset>& file);
  static void load_datas(ByteSpan stream);
  static std::vector<uint8_t> Encode(const List<point>& records);

  // Throws, leaving no network, if a neighbour is not among the records.
  static void set_points(const List<point>& records);
  // Leaves no network.
  static void set_points();
  static bool has_data();

  // Leaves the way in `path_finded`, trimmed at both ends so that the walk does not double back. It is empty if there
  // is none, or if walking straight is shorter than reaching the network.
  static void find_path(Vec3 start, Vec3 end);
  static int path_finded_node_num() { return path_finded.Count(); }
  static Vec3 get_path_pos(int i);
  static Vec3 get_pointpos(int pidx);

  static int get_cost(Vec3 dv);
  // The squared distance from `p` to an edge, and the nearer of that edge's ends.
  static float get_nearest_dists(int seg_idx, Vec3 p, int& nearest_point);

  static inline List<int> path_finded;

 private:
  struct point_rt {
    Vec3 pos;
    List<int> neighbors;
    List<int> neighbors_len;
    int pid = -1;
    int cost_cur = 0;
    int cost = 0;  // With the estimate of the rest.
    bool bclostlist = false;
  };

  static int NearestNode(Vec3 p);
  static void findpath(int start, int end, Vec3 endpos);
  static void add_openlist(int pid, int nidx, int endpoint, Vec3 endpos);
  static void calc_path(int end);
  static void reset_stat();
  static void TrimFront(Vec3 from, int spare);

  // The last two are spare: they hold where the latest way joins and leaves the network.
  static List<point_rt> points;
  static inline List<std::pair<int, int>> lines;
  static inline List<int> openlist;  // Cheapest last; of equals, the newest last.
  static inline List<int> touched_nodes;
};

}  // namespace kelm
