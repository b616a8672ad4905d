// One map's placement file: what stands where. Every record carries the id of its table row.
#pragma once

#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

enum class enumSceneJsontype { Monster, NPC, Teleporter, Born, Collect, Thing, Path, Area, Carry, Block, Audio, Count };

// A point or Euler angles as the file has them, which may be fewer than three numbers. Read with sjo::asVector3.
using Jvector = List<float>;

struct Jmonster {
  int id = 0;
  Jvector pos;
  Jvector scale;
  Jvector rotate;
  int group = 0;
  int fresh = 1;
};

struct Jnpc {
  int id = 0;
  Jvector pos;
  Jvector scale;
  Jvector rotate;
  Jvector near;  // Where a visitor stands.
  int group = 0;
  int fresh = 1;
};

struct Jteleporter {
  int id = 0;
  Jvector pos;
  Jvector stand;
  Jvector scale;
  Jvector rotate;
};

struct Jborn {
  int id = 0;
  Jvector pos;
  Jvector rotate;
};

struct Jcollect {
  int id = 0;
  List<Jvector> point;  // One for each that can be gathered.
};

struct Jthing {
  int id = 0;
  Jvector pos;
  Jvector scale;
  Jvector rotate;
};

struct Jpath {
  int id = 0;
  List<Jvector> point;
};

struct Jarea {
  int id = 0;
  float radius = 5;
  List<Jvector> point;  // The centre, and unless it is a circle then its four corners.
};

struct Jcarry {
  int id = 0;
  std::string name;
  int camp = 0;
  Jvector pos;
};

struct Jblock {
  int id = 0;
  Jvector pos;
  Jvector scale;
  Jvector rotate;
  List<Jvector> point;
  int num = 0;
};

struct Jaudio {
  int id = 0;
  bool is3d = true;
  Jvector pos;
  int maxDistance = 30;
  int minDistance = 5;
  int minLoopWait = 0;
  int maxLoopWait = 0;
};

struct SceneJsonItem {
  // Keys match in any letter case. Nothing for an empty document; throws for a damaged one.
  static Ptr<SceneJsonItem> Parse(std::string_view text);

  int mapID = 0;
  List<Ptr<Jmonster>> monster;
  List<Ptr<Jnpc>> npc;
  List<Ptr<Jteleporter>> teleporter;
  List<Ptr<Jborn>> born;
  List<Ptr<Jcollect>> collect;
  List<Ptr<Jthing>> thing;
  List<Ptr<Jpath>> path;
  List<Ptr<Jarea>> area;
  List<Ptr<Jcarry>> carry;
  List<Ptr<Jblock>> block;
  List<Ptr<Jaudio>> audio;
};

// Three-way, for List::Sort: monsters by group, things by id.
int Monster_compare(const Ptr<Jmonster>& a, const Ptr<Jmonster>& b);
int Thing_compare(const Ptr<Jthing>& a, const Ptr<Jthing>& b);

namespace sjo {

// Where a row stands that no file places.
inline const Vec3 vdef{150, 30, 150};

// Keeps hundredths.
void setVector3(Jvector& list, float x, float y, float z);
// What the list lacks is 0, or in the second form stays as it is in `point`.
Vec3 asVector3(const Jvector& list);
Vec3 asVector3(const Jvector& list, Vec3& point);

// The values of a record that is made up for a row.
void initJ(Jnpc& record);
void initJ(Jmonster& record);
void initJ(Jthing& record);
void initJ(Jteleporter& record);
void initJ(Jborn& record);
void initJ(Jcarry& record);
void initJ(Jcollect& record, int size);
void initJ(Jpath& record);
void initJ(Jarea& record, int size);
void initJ(Jblock& record, int size);

}  // namespace sjo
}  // namespace kelm
