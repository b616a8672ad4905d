// A small A* search over nodes that are addressed by two integers. It stops as soon as any link reaches the end, so
// it gives the first route there, which is not always the cheapest.
#pragma once

#include "base/Any.h"
#include "base/Dict.h"

namespace kelm {

class AStar;

class Anode : public Object {
 public:
  enum class State { Untouched, Open, Closed };
  struct Link {
    Ref<Anode> next;
    int nextg;
  };

  void set(int newX, int newY, int newTerrian);
  // Links both ways. A link that is there already keeps its cost.
  bool addNext(const Ref<Anode>& n, int ng);
  void update(const Ref<Anode>& newParent, int newG);
  // Forgets the search.
  void refind();
  // Forgets everything; with `onlyself`, its neighbours forget it too.
  void reset(bool onlyself);

  int x = 0;
  int y = 0;
  int terrian = 0;
  List<Link> links;
  Any maker;  // Whatever the graph's owner keeps with the node.

  State state = State::Untouched;
  Ref<Anode> parent;
  int g = 0;
  int h = 0;
  int f = 0;
};

// The cost model. As it stands, that of a grid.
class Acalc : public Object {
 public:
  virtual int _h(const Anode& now, const Anode& end);
  virtual bool canMoveTo(const Anode& now);
  // Links a new node.
  virtual void addNear(AStar& a, const Ref<Anode>& now);

  int cost_hv = 10;
  int cost_skew = 14;
  int bar = 1;  // The terrain that cannot be entered.
  bool use8 = true;

 private:
  void _addBymap(AStar& a, int x, int y, const Ref<Anode>& now, bool diagonals);
  Ref<Anode> _addmap(AStar& a, int x, int y, const Ref<Anode>& now, int g);
};

class AStar {
 public:
  using Nodes = List<Ref<Anode>>;

  static inline const Ptr<Acalc> calc01 = New<Acalc>();
  static AStar& inst();

  // A node that is there already keeps its links and takes the terrain.
  Ref<Anode> setAnodeOnly(int x, int y, int terrian);
  Ref<Anode> setAnode(int x, int y, int terrian);
  Ref<Anode> getAnode(int x, int y) const;
  bool remAnode(int x, int y);
  void reset();

  // These give `path`: from the start to the end, or empty.
  const Nodes& find(int x, int y, int ex, int ey);
  const Nodes& findByNode(const Ref<Anode>& start, const Ref<Anode>& end);
  void pathRemove(const Ref<Anode>& a);
  bool pathRemoveIndex(int i);

  const Nodes& getAllNode() const { return map_s; }
  const Nodes& getClose() const { return closeList; }
  // The number of columns, and of nodes in one.
  int y() const { return map.Count(); }
  int x(int i) const;

  Ref<Acalc> calc = calc01;
  Nodes path;

 private:
  void addToOpen(const Ref<Anode>& current, const Ref<Anode>& child, const Anode& end, int value);
  void readPath(const Ref<Anode>& end);
  static void sortAdd_f(const Ref<Anode>& child, Nodes& list);
  static void _resetList(Nodes& list);

  Nodes openList;
  Nodes closeList;
  Dict<int, Dict<int, Ptr<Anode>>> map;
  Nodes map_s;  // In the order of making.
};

}  // namespace kelm
