/*
 * Turns the places of a map's description into placement records, and the paths of its model into
 * a network of roads. PlacementFile picks Figure, Route, Area or Block by an element's name and
 * collects their records in an array for each name. Positions go through OnGround, which needs
 * ground there, or through Footing, which also needs a walkable spot close by. Roads walks the
 * model's tree with AddRoads and uses FindFooting, so that a blocked place interrupts a road
 * instead of failing the build.
 */
#include "tools/pack/builders/maps/Places.h"

#include <nlohmann/json.hpp>

#include "engine/scene/XmlElement.h"
#include "tools/pack/builders/maps/Landscape.h"
#include "tools/pack/builders/maps/WalkableArea.h"

namespace kelm {
namespace {

// Trees are scattered at random, so a place may step aside this far.
constexpr float kSidestep = 2.5f;
// Measured from the figure's given place along its facing.
constexpr float kTalkingDistance = 1.8f;
// Outside a teleporter's trigger, or whoever arrives would be sent straight back.
constexpr float kArrivalDistance = 7;

// Rounds to hundredths in double, so that the file holds 1.24 for 1.236f and not the long tail of
// a widened float.
nlohmann::json Numbers(Vec3 vector) {
  const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
  return {hundredths(vector.x), hundredths(vector.y), hundredths(vector.z)};
}

List<Vec2> PlacesOf(const XmlElement& element, std::string_view attribute) {
  auto places = element.Get<List<Vec2>>(attribute);
  if (places.IsEmpty()) element.Fail("a place is missing");
  return places;
}

}  // namespace

// The element serves only to report the failure at the right spot in the description.
Vec3 Places::OnGround(const XmlElement& element, Vec2 place) const {
  const auto point = m_landscape.GroundAt(place);
  if (!point) element.Fail("there is no ground at ({}, {})", place.x, place.y);
  return *point;
}

// The mesh follows the ground only roughly, so it supplies x and z, and the height is then read
// from the ground itself. An empty result means that nobody can walk there; missing ground still
// fails.
std::optional<Vec3> Places::FindFooting(const XmlElement& element, Vec2 place) const {
  const auto nearest = m_walkable.Nearest(OnGround(element, place), kSidestep);
  if (!nearest) return std::nullopt;
  return OnGround(element, {nearest->x, nearest->z});
}

Vec3 Places::Footing(const XmlElement& element, Vec2 place) const {
  const auto point = FindFooting(element, place);
  if (!point) element.Fail("nobody can walk to ({}, {})", place.x, place.y);
  return *point;
}

Places::Json Places::Figure(const XmlElement& element, Vec2 place) const {
  // A teleporter alone may say how far off its arrivals stand.
  element.AllowOnly(element.Name() == "teleporter" ? "id at facing scale arrival" : "id at facing scale");
  // The tilt of a born point is the camera's, for a player who arrives on the map.
  constexpr float kCameraPitch = 20;
  const Vec3 euler(element.Name() == "born" ? kCameraPitch : 0, element.Get("facing", 0.0f), 0);
  // Uses the yaw without the camera's pitch, so that the step ahead stays level and keeps its full
  // length.
  const Vec3 forward = FromEuler(0, euler.y, 0) * kForward;
  // Steps from the place as written, not from the footing found for it, and each result may then
  // step aside on its own. All of them must be walkable, or the build fails.
  const auto ahead = [&](float distance) { return Footing(element, place + Vec2(forward.x, forward.z) * distance); };
  Json record = {
      {"pos", Numbers(ahead(0))}, {"rotate", Numbers(euler)}, {"scale", Numbers(element.Get("scale", kOne))}};
  if (element.Name() == "npc") record["near"] = Numbers(ahead(kTalkingDistance));
  if (element.Name() == "teleporter") record["stand"] = Numbers(ahead(element.Get("arrival", kArrivalDistance)));
  return record;
}

// Makes one record with all places in their written order, whereas Figure is called once for each
// place.
Places::Json Places::Route(const XmlElement& element) const {
  element.AllowOnly("id at");
  Json record;
  for (const Vec2& place : PlacesOf(element, "at")) record["point"].push_back(Numbers(Footing(element, place)));
  return record;
}

// The first point is the centre. A size adds four corners and sets the radius to 0: at (10, 20)
// with size (4, 6) they are (8, 17), (8, 23), (12, 23) and (12, 17). The corners take the centre's
// height, so they need no ground of their own, and nothing here has to be walkable.
Places::Json Places::Area(const XmlElement& element) const {
  element.AllowOnly("id at radius size");
  const Vec3 center = OnGround(element, element.Get<Vec2>("at"));
  Json record;
  record["point"].push_back(Numbers(center));
  record["radius"] = element.Has("size") ? 0 : element.Get<float>("radius");
  if (!element.Has("size")) return record;
  const Vec2 half = element.Get<Vec2>("size") / 2.0f;
  for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    record["point"].push_back(Numbers(center + Vec3(side.x * half.x, 0, side.y * half.y)));
  }
  return record;
}

Places::Json Places::Block(const XmlElement& element) const {
  element.AllowOnly("id from to gates");
  const Vec2 from = element.Get<Vec2>("from");
  const Vec2 to = element.Get<Vec2>("to");
  // A gate is wide along its own x.
  const float yaw = glm::degrees(std::atan2(from.y - to.y, to.x - from.x));
  return {{"pos", Numbers(OnGround(element, (from + to) / 2.0f))},
          {"rotate", Numbers({0, yaw, 0})},
          {"scale", Numbers(kOne)},
          {"point", {Numbers(OnGround(element, from)), Numbers(OnGround(element, to))}},
          {"num", element.Get("gates", 1)}};
}

std::string Places::PlacementFile(int mapId, const XmlElement& places) const {
  Json file = {{"mapID", mapId}};
  for (const XmlElement& element : places.Children()) {
    const std::string kind(element.Name());
    // Appending to a missing key creates its array, so kinds that the map does not use are absent
    // from the file.
    const auto add = [&](Json record) {
      record["id"] = element.Get<int>("id");
      file[kind].push_back(std::move(record));
    };
    if (kind == "born" || kind == "npc" || kind == "monster" || kind == "teleporter" || kind == "thing") {
      // An element with several places gives as many records, all with the same id.
      for (const Vec2& place : PlacesOf(element, "at")) add(Figure(element, place));
    } else if (kind == "collect" || kind == "path") {
      add(Route(element));
    } else if (kind == "area") {
      add(Area(element));
    } else if (kind == "block") {
      add(Block(element));
    } else {
      element.Fail("<{}> does not belong in <places>", kind);
    }
  }
  return file.dump();
}

List<Waypoints::point> Places::Roads(const XmlElement& model) const {
  List<Waypoints::point> network;
  AddRoads(model, network);
  return network;
}

void Places::AddRoads(const XmlElement& element, List<Waypoints::point>& network) const {
  // Paths may lie at any depth, so the children are searched whatever the element is.
  for (const XmlElement& child : element.Children()) AddRoads(child, network);
  if (element.Name() != "path") return;

  std::optional<int> previous;
  for (const Vec2& place : PlacesOf(element, "through")) {
    const auto footing = FindFooting(element, place);
    if (!footing) {
      // Breaks the chain: if B is blocked in A, B, C, then A and C are not joined across it.
      previous.reset();
      continue;
    }
    // The same place always yields the same footing, so an exact comparison finds points that an
    // earlier path has added. Reusing their index is what joins roads at a crossing.
    int index = 0;
    while (index < network.Count() && network[index].pos != *footing) ++index;
    if (index == network.Count()) network.Add({*footing});
    if (previous) {
      // Neighbours are stored at both ends, so a road can be followed either way.
      network[*previous].neighbors.Add(index);
      network[index].neighbors.Add(*previous);
    }
    previous = index;
  }
}

}  // namespace kelm
