/*
 * Turns the JSON text of a placement file into records, and gives default values to records made
 * up without a file. Parse reads the outer object through Keys, which picks the Read overload that
 * fits each field; lists and nested records lead back into Read and ReadKeys until plain values
 * are reached. A new field needs a line in the ReadKeys of its record, and a new field type needs
 * a Read overload.
 */
#include "world/scene/SceneJsonItem.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace kelm {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kPathPoints = 2;

// One JSON object, whose keys are read in any letter case.
class Keys {
 public:
  // Keeps a reference, so the JSON must outlive this object.
  explicit Keys(const Json& object) : m_object(object) {
    if (!object.is_object()) Fail("a record is not an object");
  }

  template <class T>
  const Keys& operator()(std::string_view name, T& field) const;

 private:
  const Json& m_object;
};

void Read(const Json& json, int& value) {
  if (!json.is_number_integer()) Fail("a value is not a whole number");
  // A double holds every int exactly and does not wrap on 64-bit input, so the range can be tested
  // before the cast. 3000000000 is refused instead of turning negative.
  const double wide = json.get<double>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) Fail("a number is too large");
  value = static_cast<int>(wide);
}

void Read(const Json& json, float& value) {
  const double wide = json.get<double>();
  // Tested first, because converting a double beyond the range of float has no defined result.
  if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("a number is too large");
  value = static_cast<float>(wide);
}

void Read(const Json& json, bool& value) { value = json.get<bool>(); }
void Read(const Json& json, std::string& value) { value = json.get<std::string>(); }

void ReadKeys(const Keys& read, Jmonster& to) {
  read("id", to.id)("pos", to.pos)("scale", to.scale)("rotate", to.rotate)("group", to.group)("fresh", to.fresh);
}

void ReadKeys(const Keys& read, Jnpc& to) {
  read("id", to.id)("pos", to.pos)("scale", to.scale)("rotate", to.rotate)("near", to.near);
  read("group", to.group)("fresh", to.fresh);
}

void ReadKeys(const Keys& read, Jteleporter& to) {
  read("id", to.id)("pos", to.pos)("stand", to.stand)("scale", to.scale)("rotate", to.rotate);
}

void ReadKeys(const Keys& read, Jblock& to) {
  read("id", to.id)("pos", to.pos)("scale", to.scale)("rotate", to.rotate)("point", to.point)("num", to.num);
}

void ReadKeys(const Keys& read, Jaudio& to) {
  read("id", to.id)("is3d", to.is3d)("pos", to.pos)("maxDistance", to.maxDistance)("minDistance", to.minDistance);
  read("minLoopWait", to.minLoopWait)("maxLoopWait", to.maxLoopWait);
}

void ReadKeys(const Keys& read, Jborn& to) { read("id", to.id)("pos", to.pos)("rotate", to.rotate); }
void ReadKeys(const Keys& read, Jcollect& to) { read("id", to.id)("point", to.point); }
void ReadKeys(const Keys& read, Jthing& to) {
  read("id", to.id)("pos", to.pos)("scale", to.scale)("rotate", to.rotate);
}
void ReadKeys(const Keys& read, Jpath& to) { read("id", to.id)("point", to.point); }
void ReadKeys(const Keys& read, Jarea& to) { read("id", to.id)("radius", to.radius)("point", to.point); }
void ReadKeys(const Keys& read, Jcarry& to) { read("id", to.id)("name", to.name)("camp", to.camp)("pos", to.pos); }

void ReadKeys(const Keys& read, SceneJsonItem& to) {
  read("mapID", to.mapID)("monster", to.monster)("npc", to.npc)("teleporter", to.teleporter)("born", to.born);
  read("collect", to.collect)("thing", to.thing)("path", to.path)("area", to.area)("carry", to.carry);
  read("block", to.block)("audio", to.audio);
}

template <class Record>
void Read(const Json& json, Ptr<Record>& record) {
  // Starts from the defaults of the struct, which stay for the keys that the file lacks.
  record = New<Record>();
  ReadKeys(Keys(json), *record);
}

template <class T>
void Read(const Json& json, List<T>& list) {
  if (!json.is_array()) Fail("a value is not a list");
  list.Clear();
  // A null among the items is not skipped as a null under a key is: for a record it fails, and the
  // whole file with it.
  for (const Json& item : json) Read(item, list.Emplace());
}

// Defined below the Read overloads because the call inside, for a plain type such as int, finds
// only those declared before it.
template <class T>
const Keys& Keys::operator()(std::string_view name, T& field) const {
  for (auto entry = m_object.begin(); entry != m_object.end(); ++entry) {
    // A null keeps the field's default, so "fresh": null leaves 1. Unknown keys are passed over.
    // If a name occurs in two letter cases, the later entry overwrites the earlier.
    if (EqualsIgnoreCase(entry.key(), name) && !entry->is_null()) Read(*entry, field);
  }
  return *this;
}

Jvector DefaultPosition() { return {sjo::vdef.x, sjo::vdef.y, sjo::vdef.z}; }
List<Jvector> DefaultPoints(int count) { return List<Jvector>::Filled(count, DefaultPosition()); }

template <class Record>
void SetDefaultPose(Record& record) {
  record.pos = DefaultPosition();
  record.rotate = {0, 0, 0};
  record.scale = {1, 1, 1};
}

// Multiplies and rounds in double, then narrows once: 1.238 becomes 124 and then 1.24.
float ToHundredths(float value) { return static_cast<float>(std::round(value * 100.0) / 100); }
// Comparing avoids the overflow that a subtraction of far-apart ints could cause.
int Compare(int a, int b) { return (a > b) - (a < b); }

}  // namespace

Ptr<SceneJsonItem> SceneJsonItem::Parse(std::string_view text) {
  // Goes before the test for emptiness, so that a file with nothing but the mark counts as empty.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (Trim(text).empty()) return nullptr;
  const Json document = Json::parse(text);
  Ptr<SceneJsonItem> scene;
  // A document that is just null gives no scene, like an empty text.
  if (!document.is_null()) Read(document, scene);
  return scene;
}

int Monster_compare(const Ptr<Jmonster>& a, const Ptr<Jmonster>& b) { return Compare(a->group, b->group); }
int Thing_compare(const Ptr<Jthing>& a, const Ptr<Jthing>& b) { return Compare(a->id, b->id); }

void sjo::setVector3(Jvector& list, float x, float y, float z) {
  list = {ToHundredths(x), ToHundredths(y), ToHundredths(z)};
}

Vec3 sjo::asVector3(const Jvector& list) { return {list.GetOr(0), list.GetOr(1), list.GetOr(2)}; }

Vec3 sjo::asVector3(const Jvector& list, Vec3& point) {
  point = {list.GetOr(0, point.x), list.GetOr(1, point.y), list.GetOr(2, point.z)};
  return point;
}

void sjo::initJ(Jnpc& record) {
  SetDefaultPose(record);
  record.near = {1, 0, 1};
}

void sjo::initJ(Jteleporter& record) {
  SetDefaultPose(record);
  record.stand = DefaultPosition();
}

void sjo::initJ(Jblock& record, int size) {
  SetDefaultPose(record);
  record.point = DefaultPoints(size);
}

void sjo::initJ(Jmonster& record) { SetDefaultPose(record); }
void sjo::initJ(Jthing& record) { SetDefaultPose(record); }
// This record has no scale, so the shared pose does not fit; its empty rotation reads as zeros.
void sjo::initJ(Jborn& record) { record.pos = DefaultPosition(); }
void sjo::initJ(Jcarry& record) { record.pos = DefaultPosition(); }
// At least one point, even for a row that asks for none.
void sjo::initJ(Jcollect& record, int size) { record.point = DefaultPoints(std::max(size, 1)); }
void sjo::initJ(Jpath& record) { record.point = DefaultPoints(kPathPoints); }
void sjo::initJ(Jarea& record, int size) { record.point = DefaultPoints(size); }

}  // namespace kelm
