/*
 * Converts a Detour mesh to and from a tree of named records, which Nrbf turns into bytes. On the
 * way out each occupied tile is copied into vectors, and Writer builds its record by running the
 * Describe functions; on the way in Reader runs the same functions. Decode only takes over the two
 * halves of the root record, so a tile's contents are first read in Reconstitute: the tile is
 * checked, misfits are cut off, and only then is it packed into the block that addTile expects.
 * Damage ends the whole load, while tiles with another magic or version are just skipped.
 */
#include "world/scene/navigation/NavMeshSerializer.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>

#include <bit>
#include <utility>

#include "base/Fault.h"

namespace kelm {
namespace {

using Nrbf::Primitive;
using Nrbf::Record;
using Nrbf::Value;

// Stored headers carry these in place of Detour's own numbers: CopyOf writes them, Reconstitute
// skips a tile without them, and AddTile puts Detour's back.
constexpr int kStoredMagic = 1;
constexpr int kStoredVersion = 1;
// Detour's init keeps at least 10 of the 32 bits for the salt.
constexpr int kReferenceBits = 22;  // What a 32-bit reference has for its tile and polygon.
constexpr float kLargestNumber = 1e6f;
// The library divides by the tile size to find a point's tile, so it must not be zero or tiny.
constexpr float kSmallestTile = 1;
constexpr int kLargestTileCoordinate = 1 << 20;

// The sections of the library's tile block.
struct Tile {
  // CopyOf fills these by position, and AddTile packs them in this order, so a member must not be
  // moved alone.
  dtMeshHeader header{};
  std::vector<float> verts;
  std::vector<dtPoly> polys;
  std::vector<dtLink> links;
  std::vector<dtPolyDetail> detailMeshes;
  std::vector<float> detailVerts;
  std::vector<unsigned char> detailTris;
  std::vector<dtBVNode> bvTree;
  std::vector<dtOffMeshConnection> offMeshCons;
};

// Each record is described once, for reading and writing alike: its class, then its members in stored order, each with
// the type that it is stored as.

void Describe(auto& io, dtNavMeshParams& params) {
  // The third argument is only a sample of the stored type. Writer converts to it, and Reader
  // ignores it and goes by the stored value.
  io.Class("Detour.NavMeshParams");
  io("Orig", params.orig, float());
  io("TileWidth", params.tileWidth, float());
  io("TileHeight", params.tileHeight, float());
  io("MaxTiles", params.maxTiles, int32_t());
  io("MaxPolys", params.maxPolys, int32_t());
}

void Describe(auto& io, dtMeshHeader& header) {
  // The library's header has no such field, so 0 is written, and what is read is dropped.
  int64_t tileRef = 0;
  io.Class("Detour.MeshHeader");
  io("Magic", header.magic, int32_t());
  io("Version", header.version, int32_t());
  io("X", header.x, int32_t());
  io("Y", header.y, int32_t());
  io("Layer", header.layer, int32_t());
  io("UserId", header.userId, int64_t());
  io("PolyCount", header.polyCount, int32_t());
  io("VertCount", header.vertCount, int32_t());
  io("MaxLinkCount", header.maxLinkCount, int32_t());
  io("DetailMeshCount", header.detailMeshCount, int32_t());
  io("DetailVertCount", header.detailVertCount, int32_t());
  io("DetailTriCount", header.detailTriCount, int32_t());
  io("BVNodeCount", header.bvNodeCount, int32_t());
  io("OffMeshConCount", header.offMeshConCount, int32_t());
  io("OffMeshBase", header.offMeshBase, int32_t());
  io("WalkableHeight", header.walkableHeight, float());
  io("WalkableRadius", header.walkableRadius, float());
  io("WalkableClimb", header.walkableClimb, float());
  io("BMin", header.bmin, float());
  io("BMax", header.bmax, float());
  io("TileRef", tileRef, int64_t());
  io("BVQuantFactor", header.bvQuantFactor, float());
}

void Describe(auto& io, dtPoly& poly) {
  io.Class("Detour.Poly");
  io("_areaAndType", poly.areaAndtype, int16_t());
  // Wide enough for the library's null link, 0xffffffff, to stay positive, and the cast on reading
  // brings it back.
  io("FirstLink", poly.firstLink, int64_t());
  io("Verts", poly.verts, int32_t());
  io("Neis", poly.neis, int32_t());
  io("Flags", poly.flags, int32_t());
  io("VertCount", poly.vertCount, int16_t());
}

void Describe(auto& io, dtLink& link) {
  io.Class("Detour.Link");
  io("Ref", link.ref, int64_t());
  io("Next", link.next, int64_t());
  io("Edge", link.edge, int16_t());
  io("Side", link.side, int16_t());
  io("BMin", link.bmin, int16_t());
  io("BMax", link.bmax, int16_t());
}

void Describe(auto& io, dtPolyDetail& detail) {
  io.Class("Detour.PolyDetail");
  io("VertBase", detail.vertBase, int64_t());
  io("TriBase", detail.triBase, int64_t());
  io("VertCount", detail.vertCount, int16_t());
  io("TriCount", detail.triCount, int16_t());
}

void Describe(auto& io, dtBVNode& node) {
  io.Class("Detour.BVNode");
  io("BMin", node.bmin, int32_t());
  io("BMax", node.bmax, int32_t());
  io("I", node.i, int32_t());
}

void Describe(auto& io, dtOffMeshConnection& connection) {
  io.Class("Detour.OffMeshConnection");
  io("Pos", connection.pos, float());
  io("Rad", connection.rad, float());
  io("Poly", connection.poly, int32_t());
  io("Flags", connection.flags, int16_t());
  io("Side", connection.side, int16_t());
  io("UserId", connection.userId, int64_t());
}

// A tag in place of a stored type: the value becomes a nested record through its own Describe.
struct AsRecord {};

void Describe(auto& io, Tile& tile) {
  io.Class("Detour.NavMeshBuilder");
  io("Header", tile.header, AsRecord());
  io("NavVerts", tile.verts, float());
  io("NavPolys", tile.polys, AsRecord());
  io("NavLinks", tile.links, AsRecord());
  io("NavDMeshes", tile.detailMeshes, AsRecord());
  io("NavDVerts", tile.detailVerts, float());
  io("NavDTris", tile.detailTris, int16_t());
  io("NavBvTree", tile.bvTree, AsRecord());
  io("OffMeshCons", tile.offMeshCons, AsRecord());
}

// A property is stored as "<Name>" and a suffix that means nothing; a plain field, which starts with '_', as it is.
std::string StoredName(std::string_view name) {
  return name.starts_with('_') ? std::string(name) : fmt::format("<{}>field", name);
}

const Value& MemberOf(const Record& record, std::string_view name) {
  for (const auto& [stored, value] : record.members) {
    // The closing bracket of a stored Magic is at index 6, so the 5 characters from index 1 are
    // compared and the suffix is ignored.
    if (stored == name || (stored.starts_with('<') && std::string_view(stored).substr(1, stored.find('>') - 1) == name))
      return value;
  }
  Fail("{} has no member {}", record.className, name);
}

Value& MemberOf(Record& record, std::string_view name) {
  return const_cast<Value&>(MemberOf(std::as_const(record), name));
}

struct Writer {
  template <class T, class Stored>
  static Value Write(T& value, Stored stored) {
    if constexpr (std::ranges::range<T>) {
      Nrbf::Array array;
      // An empty array still has to name the class of its items, so a blank item is written just
      // to learn it.
      std::ranges::range_value_t<T> sample{};
      if constexpr (std::same_as<Stored, AsRecord>)
        array.itemClass = std::get<Record>(Write(sample, stored).content).className;
      if constexpr (std::same_as<Stored, float>) array.itemPrimitive = Primitive::Single;
      if constexpr (std::same_as<Stored, int32_t>) array.itemPrimitive = Primitive::Int32;
      if constexpr (std::same_as<Stored, int16_t>) array.itemPrimitive = Primitive::Int16;
      for (auto& item : value) array.items.push_back(Write(item, stored));
      return {std::move(array)};
    } else if constexpr (std::same_as<Stored, AsRecord>) {
      Writer writer;
      Describe(writer, value);
      return {std::move(writer.record)};
    } else {
      return {static_cast<Stored>(value)};
    }
  }

  void Class(const char* name) { record.className = name; }
  void operator()(const char* name, auto& value, auto stored) {
    record.members.push_back({StoredName(name), Write(value, stored)});
  }

  Record record;
};

struct Reader {
  template <class T>
  static void Read(const Value& stored, T& value) {
    if constexpr (std::ranges::range<T>) {
      const auto& items = stored.AsItems();
      if constexpr (!std::is_array_v<T>) value.resize(items.size());
      if (items.size() != std::size(value)) Fail("an array has the wrong length");
      for (size_t i = 0; i < items.size(); ++i) Read(items[i], value[i]);
    } else if constexpr (std::is_class_v<T>) {
      Reader reader{stored};
      Describe(reader, value);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = stored.AsFloat();
      // Put this way round so that NaN fails too.
      if (!(std::abs(value) <= kLargestNumber)) Fail("a number is out of range");
    } else {
      // Narrows to the field's size: 259 read into a polygon's one-byte vertCount becomes 3. The
      // checks in MakeSafe see the narrowed value, which is also what the mesh gets.
      value = static_cast<T>(stored.AsInteger());
    }
  }

  // Every Describe calls this before its first member, since the members are looked up in the
  // record it sets.
  void Class(const char* name) { record = &source.AsRecord(name); }
  void operator()(const char* name, auto& value, auto) { Read(MemberOf(*record, name), value); }

  const Value& source;
  const Record* record = nullptr;
};

void Require(bool condition, const char* what) {
  if (!condition) Fail("a tile's {} is damaged", what);
}

void CheckCounts(const Tile& tile) {
  const dtMeshHeader& header = tile.header;
  Require(std::abs(int64_t{header.x}) < kLargestTileCoordinate && std::abs(int64_t{header.y}) < kLargestTileCoordinate,
          "place");
  // The products are taken in 64 bits so that a huge count cannot wrap round to a match. At least
  // one link is needed because addTile writes to the last entry of the list.
  Require(std::ssize(tile.verts) == 3LL * header.vertCount && std::ssize(tile.polys) == header.polyCount &&
              std::ssize(tile.links) == header.maxLinkCount && !tile.links.empty() &&
              std::ssize(tile.detailMeshes) == header.detailMeshCount &&
              std::ssize(tile.detailVerts) == 3LL * header.detailVertCount &&
              std::ssize(tile.detailTris) == 4LL * header.detailTriCount &&
              std::ssize(tile.bvTree) == header.bvNodeCount && std::ssize(tile.offMeshCons) == header.offMeshConCount,
          "header");
  // Ground polygons come first, each with one detail mesh, then one polygon for each connection:
  // 10 polygons with 2 connections put offMeshBase at 8.
  Require(
      header.offMeshBase == header.detailMeshCount && header.offMeshBase + header.offMeshConCount == header.polyCount,
      "header");
}

void CheckPolygon(const Tile& tile, int index) {
  constexpr int kSides = 8;
  const dtPoly& poly = tile.polys[index];
  const bool isGround = index < tile.header.offMeshBase;
  Require(poly.getType() == (isGround ? DT_POLYTYPE_GROUND : DT_POLYTYPE_OFFMESH_CONNECTION), "polygon");
  Require(isGround ? poly.vertCount >= 3 && poly.vertCount <= DT_VERTS_PER_POLYGON : poly.vertCount == 2, "polygon");
  for (int i = 0; i < poly.vertCount; ++i) {
    Require(poly.verts[i] < tile.header.vertCount, "polygon");
    // Within the tile a neighbour is stored as its index plus 1, with 0 for none. With 8 ground
    // polygons, 8 is allowed and means index 7. A link to another tile holds its side, 0 to 7,
    // below the flag bit.
    Require(
        poly.neis[i] & DT_EXT_LINK ? (poly.neis[i] & ~DT_EXT_LINK) < kSides : poly.neis[i] <= tile.header.offMeshBase,
        "neighbour");
  }
}

// The library looks for the nearest of the edges that are marked as the polygon's rim, and needs there to be one.
void CheckDetail(Tile& tile, int index) {
  // Each edge has two bits in a triangle's fourth byte, and the lower one marks the rim.
  constexpr unsigned char kAllEdgesOnRim = 0b010101;
  const dtPolyDetail& detail = tile.detailMeshes[index];
  Require(int64_t{detail.vertBase} + detail.vertCount <= tile.header.detailVertCount, "detail");
  Require(detail.triCount > 0 && int64_t{detail.triBase} + detail.triCount <= tile.header.detailTriCount, "detail");
  const std::span tris(&tile.detailTris[4 * detail.triBase], 4 * detail.triCount);
  bool hasRim = false;
  for (size_t i = 0; i < tris.size(); i += 4) {
    // Indices below the polygon's own corner count mean those corners, and higher ones its detail
    // vertices: with 5 corners and 2 detail vertices, 0 to 6 are valid.
    Require(std::max({tris[i], tris[i + 1], tris[i + 2]}) < tile.polys[index].vertCount + detail.vertCount, "detail");
    hasRim |= (tris[i + 3] & kAllEdgesOnRim) != 0;
  }
  for (size_t i = 3; !hasRim && i < tris.size(); i += 4) tris[i] = kAllEdgesOnRim;
}

// Turns the right way at every corner, and covers some ground.
bool IsConvex(const Tile& tile, const dtPoly& poly) {
  constexpr float kRounding = 1e-3f;
  const auto corner = [&](int i) { return &tile.verts[3 * poly.verts[i % poly.vertCount]]; };
  float area = 0;
  for (int i = 0; i < poly.vertCount; ++i) {
    for (int j = 2; j < poly.vertCount; ++j) {
      // Each edge is tested against all other corners. Winding the other way makes the sides
      // negative and so fails as well.
      const float side = dtTriArea2D(corner(i), corner(i + 1), corner(i + j));
      if (side < -kRounding) return false;
      area += side;
    }
  }
  return area > kRounding;
}

bool HasEdge(const dtPoly& poly, int from, int to) {
  for (int i = 0; i < poly.vertCount; ++i) {
    if (poly.verts[i] == from && poly.verts[(i + 1) % poly.vertCount] == to) return true;
  }
  return false;
}

// A ray would go round for ever among polygons that are misshapen, or are linked without lying side by side.
void CutOffMisfits(Tile& tile) {
  for (dtPoly& poly : std::span(tile.polys).first(tile.header.offMeshBase)) {
    // Detour's standard filter passes a polygon only if it has one of the filter's flags, so no
    // flags means no entry.
    if (!IsConvex(tile, poly)) poly.flags = 0;
    for (int i = 0; i < poly.vertCount; ++i) {
      if (poly.neis[i] == 0 || poly.neis[i] & DT_EXT_LINK) continue;
      // Neighbours wound the same way run along their shared edge in opposite senses, so an edge
      // from 4 to 7 here has to be one from 7 to 4 there. If not, the edge becomes a rim.
      if (!HasEdge(tile.polys[poly.neis[i] - 1], poly.verts[(i + 1) % poly.vertCount], poly.verts[i])) poly.neis[i] = 0;
    }
  }
}

// The library follows every index of a tile unchecked.
void MakeSafe(Tile& tile) {
  // The counts come first because the later checks use them as bounds, and the polygons come
  // before CutOffMisfits, which follows their corners and neighbours. Links are left out, since
  // addTile builds them anew and needs only their number.
  CheckCounts(tile);
  const dtMeshHeader& header = tile.header;
  for (int i = 0; i < header.polyCount; ++i) CheckPolygon(tile, i);
  CutOffMisfits(tile);
  for (int i = 0; i < header.detailMeshCount; ++i) CheckDetail(tile, i);
  // A leaf holds its polygon's index. Another node holds minus the number of nodes to skip when
  // its box is missed, so -5 goes on five nodes later.
  for (const dtBVNode& node : tile.bvTree)
    Require(node.i >= -header.bvNodeCount && node.i < header.offMeshBase, "tree");
  for (const dtOffMeshConnection& connection : tile.offMeshCons) {
    Require(connection.poly >= header.offMeshBase && connection.poly < header.polyCount, "connection");
  }
}

void AddTile(dtNavMesh& mesh, Tile& tile) {
  tile.header.magic = DT_NAVMESH_MAGIC;
  tile.header.version = DT_NAVMESH_VERSION;
  std::vector<std::byte> block;
  const auto append = [&](const auto&... sections) {
    (std::ranges::copy(std::as_bytes(std::span(sections)), std::back_inserter(block)), ...);
  };
  // addTile finds the sections by adding up the sizes that the header's counts give, each rounded
  // up to 4 bytes. All of them are multiples of 4 already, so they follow one another without
  // padding.
  append(std::span(&tile.header, 1), tile.verts, tile.polys, tile.links, tile.detailMeshes, tile.detailVerts,
         tile.detailTris, tile.bvTree, tile.offMeshCons);
  // DT_TILE_FREE_DATA hands the block to the mesh, which frees it with dtFree, so it has to come
  // from dtAlloc.
  auto* data = static_cast<unsigned char*>(dtAlloc(block.size(), DT_ALLOC_PERM));
  std::memcpy(data, block.data(), block.size());
  // A refused tile stays ours to free, and the others are kept. This happens when two tiles claim
  // the same x, y and layer.
  if (dtStatusFailed(mesh.addTile(data, block.size(), DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

Tile CopyOf(const dtMeshTile& live) {
  const dtMeshHeader& header = *live.header;
  const auto section = [](const auto* items, int count) { return std::vector(items, items + count); };
  Tile tile{header,
            section(live.verts, 3 * header.vertCount),
            section(live.polys, header.polyCount),
            section(live.links, header.maxLinkCount),
            section(live.detailMeshes, header.detailMeshCount),
            section(live.detailVerts, 3 * header.detailVertCount),
            section(live.detailTris, 4 * header.detailTriCount),
            section(live.bvTree, header.bvNodeCount),
            section(live.offMeshCons, header.offMeshConCount)};
  tile.header.magic = kStoredMagic;
  tile.header.version = kStoredVersion;
  return tile;
}

// The bits for the indices 0 to count - 1: a count of 1 needs 0, 8 needs 3 and 9 needs 4. The
// count must be at least 1.
int BitsFor(int count) { return std::bit_width(static_cast<unsigned>(count - 1)); }

}  // namespace

NavMeshSerializer::NavMeshSerializer(const dtNavMesh& navMesh) { Decompose(navMesh); }

NavMeshSerializer NavMeshSerializer::Decode(ByteSpan stream) {
  return FromRecord(Nrbf::Read(
      stream, {"NavMeshSerializer", "Detour.NavMeshParams", "Detour.NavMeshBuilder", "Detour.MeshHeader", "Detour.Poly",
               "Detour.Link", "Detour.PolyDetail", "Detour.BVNode", "Detour.OffMeshConnection"}));
}

NavMeshSerializer NavMeshSerializer::FromRecord(Value root) {
  Record& record = const_cast<Record&>(root.AsRecord("NavMeshSerializer"));  // our own copy
  // A map's tiles are a large tree, which is taken over rather than copied.
  NavMeshSerializer serializer;
  serializer.Param = std::move(MemberOf(record, "Param"));
  serializer.NavMeshBuilders = std::move(MemberOf(record, "NavMeshBuilders"));
  return serializer;
}

std::vector<uint8_t> NavMeshSerializer::Encode() const { return Nrbf::Write(ToRecord()); }

Value NavMeshSerializer::ToRecord() const {
  return {
      Record{"NavMeshSerializer", {{StoredName("Param"), Param}, {StoredName("NavMeshBuilders"), NavMeshBuilders}}}};
}

void NavMeshSerializer::Decompose(const dtNavMesh& navMesh) {
  dtNavMeshParams params = *navMesh.getParams();
  Param = Writer::Write(params, AsRecord());
  Nrbf::Array slots{"Detour.NavMeshBuilder", std::vector<Value>(navMesh.getMaxTiles())};
  for (int i = 0; i < navMesh.getMaxTiles(); ++i) {
    // A free slot has no header. Its value stays empty, and Reconstitute passes over it.
    if (!navMesh.getTile(i)->header) continue;
    Tile tile = CopyOf(*navMesh.getTile(i));
    slots.items[i] = Writer::Write(tile, AsRecord());
  }
  NavMeshBuilders = {std::move(slots)};
}

std::shared_ptr<dtNavMesh> NavMeshSerializer::Reconstitute() const {
  dtNavMeshParams params{};
  Reader::Read(Param, params);
  if (params.tileWidth < kSmallestTile || params.tileHeight < kSmallestTile) Fail("the tiles are too small");

  // The stored limits may need more bits than our references have, so the mesh gets room for just what it holds.
  std::vector<Tile> tiles;
  params.maxPolys = 1;
  for (const Value& slot : NavMeshBuilders.AsItems()) {
    if (std::holds_alternative<std::monostate>(slot.content)) continue;
    Tile tile;
    Reader::Read(slot, tile);
    if (tile.header.magic != kStoredMagic || tile.header.version != kStoredVersion) continue;
    MakeSafe(tile);
    params.maxPolys = std::max(params.maxPolys, tile.header.polyCount);
    tiles.push_back(std::move(tile));
  }
  params.maxTiles = std::max<int>(tiles.size(), 1);

  const std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), &dtFreeNavMesh);
  // 300 tiles take 9 bits and 5000 polygons 13, which just fits; with 8193 polygons the sum is 23
  // and the load fails.
  if (BitsFor(params.maxTiles) + BitsFor(params.maxPolys) > kReferenceBits || dtStatusFailed(mesh->init(&params))) {
    Fail("the mesh is too large");
  }
  for (Tile& tile : tiles) AddTile(*mesh, tile);
  return mesh;
}

}  // namespace kelm
