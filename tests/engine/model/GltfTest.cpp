/*
 * Checks the glTF reader on small files written by hand, and the models built from what it reads.
 * The helpers put together the JSON description and the binary numbers of a file, so that a test
 * can bend one detail and leave the rest sound. Broken files must be refused with a Fault, and the
 * text of the message is often compared to make sure it was refused for the intended reason. The
 * later tests skip the file: they fill a ModelData directly, make a Model of it and look at the
 * nodes, meshes and materials of its copies.
 */
#include "engine/model/Gltf.h"

#include <fmt/ranges.h>
#include <tiny_gltf.h>
#include <cmath>
#include <cstring>

#include "base/Fault.h"
#include "engine/animation/AnimationClip.h"
#include "engine/model/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The format's names for the types of numbers, as the reader knows them.
constexpr int kSignedBytes = TINYGLTF_COMPONENT_TYPE_BYTE;
constexpr int kBytes = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int kSignedShorts = TINYGLTF_COMPONENT_TYPE_SHORT;
constexpr int kShorts = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int kFloats = TINYGLTF_COMPONENT_TYPE_FLOAT;

// One vertex attribute of a model, its numbers given as they lie in the file.
struct Attribute {
  // The name the primitive lists it under, such as "NORMAL". The reader goes by it to decide what
  // the numbers are for.
  std::string name;
  std::string type;  // "VEC2", "VEC3", ...
  int numberType = kFloats;
  // The number of elements the accessor claims. Three matches the triangle's corners, and tests of
  // broken files set another number or leave the bytes too short for it.
  int count = 3;
  std::vector<uint8_t> bytes;
  // Written into the accessor as it stands. When true, whole numbers stand for fractions: a byte
  // of 255 is 1. When false they are taken at face value.
  bool normalized = true;
};

// Copies the numbers in the machine's own byte order. The format wants the lowest byte first, so
// these tests need a machine that stores them that way.
template <class T>
std::vector<uint8_t> BytesOf(std::initializer_list<T> numbers) {
  std::vector<uint8_t> bytes(numbers.size() * sizeof(T));
  std::memcpy(bytes.data(), std::data(numbers), bytes.size());
  return bytes;
}

// Takes the text as well as the bytes. Data whose length is already a multiple of four is left as
// it is.
void PadTo4(auto& data, char with) {
  while (data.size() % 4) data.push_back(with);
}

// The binary form: a header, then the description and the numbers, each padded to whole words.
std::string Glb(std::string json, std::vector<uint8_t> data) {
  // Text is padded with spaces, which JSON ignores, and numbers with zeros. This has to come
  // before the lengths are written, since they count the padding.
  PadTo4(json, ' ');
  PadTo4(data, 0);
  std::string file;
  const auto word = [&](uint32_t value) { file.append(reinterpret_cast<const char*>(&value), 4); };
  word(0x46546C67);  // "glTF"
  word(2);
  // The length of the whole file: 12 bytes of header, 8 before the text, the text, and, only if
  // there are numbers, 8 more before them and the numbers themselves.
  word(12 + 8 + json.size() + (data.empty() ? 0 : 8 + data.size()));
  word(json.size());
  word(0x4E4F534A);  // "JSON"
  file += json;
  // A file without numbers ends here, with no second chunk, as the files made of nodes alone do.
  if (data.empty()) return file;
  word(data.size());
  word(0x004E4942);  // "BIN"
  file.append(data.begin(), data.end());
  return file;
}

// A binary file of one triangle: its three positions and the attributes given, each in a view of its own, and a
// picture where a last view is given. Its corners are listed by number where `corners` are given.
std::string Triangle(const std::vector<Attribute>& extras, const std::string& pictureView = {},
                     const std::string& positions = "POSITION", const std::vector<uint16_t>& corners = {}) {
  // Nine floats, 36 bytes. They are always view 0 and accessor 0, and the offsets in the tests
  // below count on it.
  std::vector<uint8_t> data = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});
  // The name can be changed by the caller, which gives a file whose triangle has no positions
  // although the numbers are there.
  std::string attributes = fmt::format(R"("{}":0)", positions);
  std::string views = fmt::format(R"({{"buffer":0,"byteOffset":0,"byteLength":{}}})", data.size());
  std::string accessors = fmt::format(R"({{"bufferView":0,"componentType":{},"count":3,"type":"VEC3"}})", kFloats);
  // Extra number i gets view and accessor i + 1, after the positions. Its offset is the size of
  // the data before its bytes go in, so the description has to be written before the insertion.
  for (size_t i = 0; i < extras.size(); ++i) {
    const Attribute& extra = extras[i];
    attributes += fmt::format(R"(,"{}":{})", extra.name, i + 1);
    views += fmt::format(R"(,{{"buffer":0,"byteOffset":{},"byteLength":{}}})", data.size(), extra.bytes.size());
    accessors += fmt::format(R"(,{{"bufferView":{},"componentType":{},"normalized":{},"count":{},"type":"{}"}})", i + 1,
                             extra.numberType, extra.normalized, extra.count, extra.type);
    data.insert(data.end(), extra.bytes.begin(), extra.bytes.end());
    // Keeps the next view on a multiple of four. The view's own length was written without the
    // padding, so an attribute that is too short still shows as too short.
    PadTo4(data, 0);
  }
  std::string primitive = fmt::format(R"("mode":4,"attributes":{{{}}})", attributes);
  if (!corners.empty()) {
    // The corner list comes after the positions and the extras, in its view as in its accessor.
    const size_t accessor = extras.size() + 1;
    views += fmt::format(R"(,{{"buffer":0,"byteOffset":{},"byteLength":{}}})", data.size(), corners.size() * 2);
    accessors += fmt::format(R"(,{{"bufferView":{},"componentType":{},"count":{},"type":"SCALAR"}})", accessor, kShorts,
                             corners.size());
    primitive += fmt::format(R"(,"indices":{})", accessor);
    // Each number is written lowest byte first, two bytes to a corner, which is why the view's
    // length is twice the count.
    for (const uint16_t corner : corners) data.insert(data.end(), {uint8_t(corner & 0xff), uint8_t(corner >> 8)});
    PadTo4(data, 0);
  }
  std::string images;
  if (!pictureView.empty()) {
    // The view is pasted in as the caller wrote it, so a test can have it point outside the
    // buffer.
    views += "," + pictureView;
    // The picture's view is the last one: after the positions and the extras, and after the corner
    // list if there is one, which adds one more.
    images =
        fmt::format(R"("images":[{{"bufferView":{},"mimeType":"image/png"}}],)", extras.size() + 1 + !corners.empty());
  }
  // A doubled brace is a literal one to the formatter. The buffer's length is that of all the data
  // gathered above, so this has to come last.
  std::string json =
      fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],)"
                  R"("meshes":[{{"primitives":[{{{}}}]}}],"buffers":[{{"byteLength":{}}}],)"
                  R"("bufferViews":[{}],{}"accessors":[{}]}})",
                  primitive, data.size(), views, images, accessors);
  return Glb(std::move(json), std::move(data));
}

// Reads a triangle with one extra attribute and gives the vertices of its only geometry.
std::vector<Vertex> VerticesOf(const Attribute& extra) {
  return Gltf::Read(Triangle({extra})).geometries.at(0).vertices;
}

// Whole numbers count as fractions of their largest where the file says they are normalised.
TEST(Gltf, VertexNumbersOfEachTypeTheFormatAllowsAreRead) {
  const auto colors = VerticesOf({"COLOR_0", "VEC3", kBytes, 3, {255, 0, 0, 0, 255, 0, 0, 0, 128}});
  EXPECT_EQ(colors[0].color, Color32(255, 0, 0)) << "a colour of three numbers is opaque";
  EXPECT_EQ(colors[1].color, Color32(0, 255, 0));
  EXPECT_EQ(colors[2].color, Color32(0, 0, 128));

  // A share of 32768 out of 65535 is a little over half, 127.502 of 255, and so rounds up to 128.
  const auto translucent =
      VerticesOf({"COLOR_0", "VEC4", kShorts, 3, BytesOf<uint16_t>({65535, 0, 0, 32768, 0, 0, 0, 0, 0, 0, 0, 65535})});
  EXPECT_EQ(translucent[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(translucent[2].color, Color32(0, 0, 0, 255));

  // Across, the numbers stay as they are, and up and down they are turned over: (1, 0) in the file
  // becomes (1, 1), and (0, 1) becomes (0, 0).
  const auto uvs = VerticesOf({"TEXCOORD_0", "VEC2", kShorts, 3, BytesOf<uint16_t>({0, 0, 65535, 0, 0, 65535})});
  EXPECT_EQ(uvs[1].uv, Vec2(1, 1)) << "the file counts rows from the top";
  EXPECT_EQ(uvs[2].uv, Vec2(0, 0));

  // Not normalised, so a byte of 1 means 1 and not 1/255. The second set of coordinates goes to
  // the lightmap and is turned over in the same way.
  const auto plain = VerticesOf({"TEXCOORD_1", "VEC2", kBytes, 3, {0, 0, 1, 0, 0, 1}, false});
  EXPECT_EQ(plain[1].lightmapUv, Vec2(1, 1));

  const auto normals = VerticesOf({"NORMAL", "VEC3", kFloats, 3, BytesOf<float>({0, 1, 0, 0, 0, 1, 1, 0, 0})});
  EXPECT_EQ(normals[0].normal, Vec3(0, 1, 0));
  EXPECT_EQ(normals[2].normal, Vec3(-1, 0, 0)) << "x is mirrored into the game's axes";
}

TEST(Gltf, EachVertexKeepsItsBonesAndTheirShares) {
  // Bones are numbers and not fractions, so they are not normalised. Each corner has four bones
  // and four shares, in matching order, with unused places left at zero.
  const Attribute bones{"JOINTS_0", "VEC4", kBytes, 3, {1, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, false};
  const Attribute shares{"WEIGHTS_0", "VEC4", kFloats, 3, BytesOf<float>({0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})};
  const auto skin = Gltf::Read(Triangle({bones, shares})).geometries.at(0).skin;
  ASSERT_EQ(skin.size(), 3);
  EXPECT_THAT(skin[0].bones, ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(skin[0].weights, ElementsAre(0.5f, 0.5f, 0, 0));
  EXPECT_THAT(skin[1].bones, ElementsAre(3, 0, 0, 0));

  Attribute tooFew = bones;
  tooFew.count = 2;
  // Two corners of four bytes each. The bytes agree with the count, so the only thing wrong is
  // that the triangle has three corners.
  tooFew.bytes.resize(8);
  EXPECT_THAT([&] { Gltf::Read(Triangle({tooFew, shares})); }, ThrowsMessage<Fault>(HasSubstr("too few elements")));
}

// A broken or hostile file: nothing is read past an accessor's end, and no number is made up.
// A mesh's parts share one list of vertices: a part without bones leaves its vertices unskinned, and the next part's
// bones stay with that part's own vertices.
TEST(Gltf, APartWithBonesAfterOneWithoutKeepsItsOwnVertices) {
  // The buffer holds 36 bytes of positions, then 12 of bones from offset 36, then 48 of shares
  // from offset 48. The views below state these offsets by hand, so they have to change along with
  // the data.
  std::vector<uint8_t> data = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});
  const std::vector<uint8_t> bones = {1, 2, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
  const std::vector<uint8_t> shares = BytesOf<float>({0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  data.insert(data.end(), bones.begin(), bones.end());
  data.insert(data.end(), shares.begin(), shares.end());
  const std::string json = fmt::format(
      R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],)"
      R"("meshes":[{{"primitives":[{{"mode":4,"attributes":{{"POSITION":0}}}},)"
      R"({{"mode":4,"attributes":{{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2}}}}]}}],"buffers":[{{"byteLength":{}}}],)"
      R"("bufferViews":[{{"buffer":0,"byteOffset":0,"byteLength":36}},{{"buffer":0,"byteOffset":36,"byteLength":12}},)"
      R"({{"buffer":0,"byteOffset":48,"byteLength":48}}],)"
      R"("accessors":[{{"bufferView":0,"componentType":{},"count":3,"type":"VEC3"}},)"
      R"({{"bufferView":1,"componentType":{},"count":3,"type":"VEC4"}},)"
      R"({{"bufferView":2,"componentType":{},"count":3,"type":"VEC4"}}]}})",
      data.size(), kFloats, kBytes, kFloats);
  const auto skin = Gltf::Read(Glb(json, data)).geometries.at(0).skin;
  // Both parts use the same three positions, yet each adds its own vertices: 0 to 2 belong to the
  // part without bones and 3 to 5 to the one with them.
  ASSERT_EQ(skin.size(), 6);
  EXPECT_THAT(skin[0].weights, ElementsAre(1, 0, 0, 0)) << "the first bone, wholly";
  EXPECT_THAT(skin[3].bones, ElementsAre(1, 2, 0, 0));
  EXPECT_THAT(skin[5].bones, ElementsAre(4, 0, 0, 0));
}

TEST(Gltf, AttributesThatCannotBeReadWhollyAreRefused) {
  // Each row breaks one rule and gives words from the complaint it must cause. The row with 32
  // bytes claims three normals, which need 36, so its last number would lie past the end of the
  // data.
  const std::pair<Attribute, const char*> faults[] = {
      {{"NORMAL", "VEC3", kFloats, 2, BytesOf<float>({0, 1, 0, 0, 1, 0})}, "too few elements"},
      {{"COLOR_0", "VEC4", kBytes, 2, std::vector<uint8_t>(8, 255)}, "too few elements"},
      {{"NORMAL", "VEC3", kSignedBytes, 3, std::vector<uint8_t>(9, 127)}, "not supported"},
      {{"TEXCOORD_0", "VEC2", kSignedShorts, 3, std::vector<uint8_t>(12, 1)}, "not supported"},
      {{"NORMAL", "VEC2", kFloats, 3, std::vector<uint8_t>(24, 0)}, "wrong type"},
      {{"NORMAL", "VEC3", kFloats, 3, std::vector<uint8_t>(32, 0)}, "outside its buffer"},
      {{"NORMAL", "VEC3", kFloats, 3, BytesOf<float>({0, 1, 0, 0, std::nanf(""), 0, 0, 1, 0})}, "not finite"},
      {{"COLOR_0", "VEC3", kFloats, 3, BytesOf<float>({1, 1, 1, 1, 1, 1, 1, HUGE_VALF, 1})}, "not finite"},
  };
  for (const auto& [extra, complaint] : faults) {
    EXPECT_THAT([&] { Gltf::Read(Triangle({extra})); }, ThrowsMessage<Fault>(HasSubstr(complaint)))
        << extra.name << " " << extra.numberType << " " << extra.count;
  }
  const Attribute normals{"NORMAL", "VEC3", kFloats, 3, BytesOf<float>({0, 1, 0, 0, 1, 0, 0, 1, 0})};
  // The normals are sound and the positions are there, but under a name the reader does not take
  // for positions.
  EXPECT_THAT([&] { Gltf::Read(Triangle({normals}, {}, "_PLACE")); }, ThrowsMessage<Fault>(HasSubstr("no positions")));
  EXPECT_EQ(Gltf::Read(Triangle({}, {}, "POSITION", {2, 1, 0})).geometries.at(0).indices.size(), 3);
  // Corner numbers start at zero, so with three vertices 3 is the first that is out of range. The
  // line above shows that a list in range is accepted, in whatever order.
  EXPECT_THAT([&] { Gltf::Read(Triangle({}, {}, "POSITION", {0, 1, 3})); },
              ThrowsMessage<Fault>(HasSubstr("uses vertex 3 of 3")));
}

// Nodes only, each given with the list of its children.
std::string Nodes(const std::vector<std::vector<int>>& children, const std::string& roots) {
  // The lists go in unchecked, so a test can describe loops and shared children. The roots are
  // text, such as "0,1", pasted into the scene.
  std::string nodes;
  for (const auto& list : children)
    nodes += fmt::format(R"({}{{"children":[{}]}})", nodes.empty() ? "" : ",", fmt::join(list, ","));
  return Glb(fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[{}]}}],"nodes":[{}]}})", roots,
                         nodes),
             {});
}

// Each node has the next as its only child and the last has none: a length of 3 gives {1}, {2},
// {}.
std::vector<std::vector<int>> Chain(int length) {
  std::vector<std::vector<int>> children(length);
  for (int i = 0; i + 1 < length; ++i) children[i] = {i + 1};
  return children;
}

// A hostile file cannot make the reader go round for ever, nor deeper than its stack.
TEST(Gltf, NodesMustFormATreeOfBoundedDepth) {
  // The longest chain allowed, 128 steps below its root. One node more is refused below.
  EXPECT_EQ(Gltf::Read(Nodes(Chain(129), "0")).nodes.size(), 129);
  EXPECT_EQ(Gltf::Read(Nodes({{1, 2}, {}, {}}, "0")).nodes.size(), 3);
  // In order: one level too deep, a root that is also another root's child, a child with two
  // parents, and a node that is its own child.
  for (const auto& [children, roots] : {std::pair{Chain(130), "0"}, std::pair{Chain(2), "0,1"},
                                        std::pair{std::vector<std::vector<int>>{{2}, {2}, {}}, "0,1"},
                                        std::pair{std::vector<std::vector<int>>{{0}}, "0"}}) {
    EXPECT_THAT([&] { Gltf::Read(Nodes(children, roots)); }, ThrowsMessage<Fault>(HasSubstr("do not form a tree")))
        << roots << " of " << children.size();
  }
}

// The parser takes a picture's bytes from wherever its view says they lie.
TEST(Gltf, APictureMustLieInsideItsBuffer) {
  // Positions and normals take 36 bytes each, so the buffer is 72 bytes long and the views below
  // are measured against that.
  const Attribute normals{"NORMAL", "VEC3", kFloats, 3, BytesOf<float>({0, 1, 0, 0, 1, 0, 0, 1, 0})};
  // The view ends exactly at the end of the buffer, which is allowed. Its bytes are the normals
  // and no PNG, so this also shows that Read does not refuse a picture for its contents.
  EXPECT_NO_THROW(Gltf::Read(Triangle({normals}, R"({"buffer":0,"byteOffset":36,"byteLength":36})")));
  for (const char* view :
       {R"({"buffer":0,"byteOffset":36,"byteLength":37})", R"({"buffer":0,"byteOffset":73,"byteLength":0})"}) {
    // The first view ends at 73, one byte too far. The second is empty but begins beyond the end,
    // so its length alone does not save it.
    EXPECT_THROW(Gltf::Read(Triangle({normals}, view)), Fault) << view;
  }
  // A file of one picture, in its first view.
  const auto picture = [](size_t length) {
    return Glb(fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{}}],"buffers":[{{"byteLength":4}}],)"
                           R"("bufferViews":[{{"buffer":0,"byteLength":{}}}],)"
                           R"("images":[{{"bufferView":0,"mimeType":"image/png"}}]}})",
                           length),
               {1, 2, 3, 4});
  };
  EXPECT_NO_THROW(Gltf::Read(picture(4)));
  // The view claims 400 bytes of a buffer of 4. Being number 0, it would slip through a check that
  // took zero to mean no view.
  EXPECT_THROW(Gltf::Read(picture(400)), Fault) << "the first view is checked too";
}

// A mesh's extras may name the view that holds the prepared form of its search tree: a triangle's 36 bytes, then 8.
TEST(Gltf, ASearchTreeMustLieInsideItsBuffer) {
  // The tree's view number and the view itself are both pasted in as text, so a test can give a
  // number with no view behind it, or something that is not a number at all. View 0 is the
  // triangle's positions and view 1 the one given.
  const auto withTree = [](const std::string& tree, const std::string& view) {
    std::vector<uint8_t> data = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});
    for (uint8_t i = 1; i <= 8; ++i) data.push_back(i);
    return Glb(
        fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],)"
                    R"("meshes":[{{"primitives":[{{"mode":4,"attributes":{{"POSITION":0}}}}],)"
                    R"("extras":{{"searchTree":{}}}}}],"buffers":[{{"byteLength":44}}],)"
                    R"("bufferViews":[{{"buffer":0,"byteLength":36}},{}],)"
                    R"("accessors":[{{"bufferView":0,"componentType":{},"count":3,"type":"VEC3"}}]}})",
                    tree, view, kFloats),
        data);
  };
  const auto treeOf = [&](const std::string& view) {
    return Gltf::Read(withTree("1", view)).geometries.at(0).searchTree;
  };
  // The eight bytes from offset 36 are 1 to 8, so offset 38 begins at the third of them.
  EXPECT_THAT(treeOf(R"({"buffer":0,"byteOffset":38,"byteLength":3})"), ElementsAre(3, 4, 5));
  EXPECT_THAT(treeOf(R"({"buffer":0,"byteOffset":36,"byteLength":8})"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_TRUE(Gltf::Read(Triangle({})).geometries.at(0).searchTree.empty());
  // An empty view may start right at the end of the 44 bytes. It reads as no tree, just like a
  // mesh that names none.
  EXPECT_THAT(treeOf(R"({"buffer":0,"byteOffset":44,"byteLength":0})"), ElementsAre());

  const std::string inside = R"({"buffer":0,"byteOffset":36,"byteLength":8})";
  // In order: a view that ends at 45, one that starts past the end, a number with no view behind
  // it since there are only views 0 and 1, and a number given as text.
  for (const auto& [tree, view] :
       std::vector<std::pair<std::string, std::string>>{{"1", R"({"buffer":0,"byteOffset":36,"byteLength":9})"},
                                                        {"1", R"({"buffer":0,"byteOffset":45,"byteLength":1})"},
                                                        {"2", inside},
                                                        {R"("1")", inside}}) {
    EXPECT_THROW(Gltf::Read(withTree(tree, view)), Fault) << tree << " " << view;
  }
}

// One bone moved by one track of three keys, their times as given.
std::string Moving(const std::vector<float>& times) {
  std::vector<uint8_t> data(times.size() * sizeof(float));
  std::memcpy(data.data(), times.data(), data.size());
  // Taken before the places are added, this is both the length of the times and the offset at
  // which the places begin.
  const size_t timeBytes = data.size();
  for (size_t i = 0; i < times.size(); ++i) {
    // Key number i stands at x = i, so there are as many places as times.
    const std::vector<uint8_t> place = BytesOf<float>({float(i), 0, 0});
    data.insert(data.end(), place.begin(), place.end());
  }
  return Glb(
      fmt::format(R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],)"
                  R"("nodes":[{{"name":"arm"}}],"buffers":[{{"byteLength":{}}}],)"
                  R"("bufferViews":[{{"buffer":0,"byteLength":{}}},{{"buffer":0,"byteOffset":{},"byteLength":{}}}],)"
                  R"("accessors":[{{"bufferView":0,"componentType":{},"count":{},"type":"SCALAR"}},)"
                  R"({{"bufferView":1,"componentType":{},"count":{},"type":"VEC3"}}],)"
                  R"("animations":[{{"name":"wave","samplers":[{{"input":0,"output":1}}],)"
                  R"("channels":[{{"sampler":0,"target":{{"node":0,"path":"translation"}}}}]}}]}})",
                  data.size(), timeBytes, timeBytes, data.size() - timeBytes, kFloats, times.size(), kFloats,
                  times.size()),
      data);
}

// Each key comes later than the one before it: two at one moment leave nothing to blend between.
TEST(Gltf, KeysThatDoNotMoveOnInTimeAreRefused) {
  const ModelData sound = Gltf::Read(Moving({0, 0.5f, 1}));
  ASSERT_EQ(sound.clips.size(), 1);
  // The clip is as long as the time of its last key.
  EXPECT_EQ(sound.clips[0].length, 1);
  EXPECT_EQ(sound.clips[0].tracks.at(0).keys.size(), 3);
  // Two equal times at the end, two equal times at the start, and a step backwards.
  for (const auto& times : {std::vector<float>{0, 0.5f, 0.5f}, {0, 0, 1}, {0, 1, 0.5f}}) {
    EXPECT_THAT([&] { Gltf::Read(Moving(times)); }, ThrowsMessage<Fault>(HasSubstr("out of order")))
        << fmt::format("{}", fmt::join(times, " "));
  }
}

using ModelPlaceholder = EngineTest;

// A model that cannot be read is shown as a box standing on the ground where it was placed, and is hit where it shows.
// A model whose material has a picture that is no picture is refused, naming the material.
TEST_F(ModelPlaceholder, AModelWithABrokenPictureIsRefusedByItsMaterialsName) {
  ModelData data;
  // These four bytes are no picture. The file reader is not involved here: it is the making of the
  // Model that unpacks the picture and refuses it.
  data.surfaces.push_back({"skin", {1, 1, 1, 1}, {1, 2, 3, 4}});
  EXPECT_THAT([&] { Model(std::move(data), "broken.glb"); },
              ThrowsMessage<Fault>(HasSubstr("the picture of material \"skin\" is broken")));
}

using Models = EngineTest;

// A model's nodes stand where its file puts them, and each part of a geometry draws in its own material: a colour
// that can be seen through blends, a picture repeats across the surface, and a part without one takes the default.
TEST_F(Models, BuildTheirNodesAndMaterialsAndFindTheirParts) {
  ModelData data;
  data.surfaces.push_back({"glass", {1, 1, 1, 0.5f}, {}});
  // The picture has to be a real one, since making the model unpacks it.
  data.surfaces.push_back({"stone", {1, 1, 1, 1}, Texture(2, 2).EncodePng()});
  data.nodes.push_back({.name = "hull", .position = {0, 1, 0}, .geometry = 0});
  // The parent is given by its number in the list of nodes, and the position is relative to it.
  data.nodes.push_back({.name = "mast", .parent = 0, .position = {0, 2, 0}, .scale = {1, 3, 1}});
  ModelData::Geometry& geometry = data.geometries.emplace_back();
  // Nine vertices in three rows of three, one row to a part. Their shape does not matter here,
  // only which part they belong to.
  for (int i = 0; i < 9; ++i) geometry.vertices.push_back({.position = {float(i % 3), 0, float(i / 3)}});
  for (uint32_t i = 0; i < 9; ++i) geometry.indices.push_back(i);
  // Each part is the index it starts from and how many it takes. The surfaces that follow match
  // the parts in order, and one without a surface gets the default material.
  geometry.parts = {{0, 3}, {3, 3}, {6, 3}};
  geometry.surfaces = {0, 1, std::nullopt};
  data.clips.push_back({.name = "sway", .length = 2, .loops = true});
  const auto model = New<Model>(std::move(data), "Model/boat.glb");

  const Ref<Node> copy = model->Instantiate();
  // The copy takes its name from the file's, without folder and ending.
  EXPECT_EQ(copy->Name(), "boat");
  const Ref<Node> mast = copy->FindInTree("mast");
  ASSERT_TRUE(mast);
  EXPECT_EQ(mast->Parent()->Name(), "hull");
  // The hull's height of 1 plus the mast's own 2.
  EXPECT_EQ(mast->Position(), Vec3(0, 3, 0));
  EXPECT_EQ(mast->LocalScale(), Vec3(1, 3, 1));
  EXPECT_FALSE(mast->GetComponent<Renderer>()) << "a node without geometry draws nothing";

  const auto hull = copy->FindInTree("hull")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(hull);
  const auto& materials = hull->SharedMaterials();
  ASSERT_EQ(materials.Count(), 3);
  EXPECT_EQ(materials[0]->Name(), "glass");
  // An alpha of 0.5 in the surface's colour is what selects the transparent shader. The stone's
  // alpha of 1 gets the plain one.
  EXPECT_EQ(materials[0]->GetShader()->DeclaredName(), StandardShader::kLitTransparent);
  EXPECT_EQ(*materials[0]->FindVector("_Color"), Vec4(1, 1, 1, 0.5f));
  EXPECT_EQ(materials[1]->Name(), "stone");
  EXPECT_EQ(materials[1]->GetShader()->DeclaredName(), StandardShader::kLit);
  ASSERT_TRUE(materials[1]->MainTexture());
  EXPECT_EQ(materials[1]->MainTexture()->Wrap(), TextureWrap::Repeat);
  EXPECT_EQ(materials[2], Material::Default());
  EXPECT_EQ(hull->GetMesh()->Name(), "hull");

  // The very mesh that the copy draws, and not one like it: copies share the model's meshes.
  EXPECT_EQ(model->FindPart("hull"), hull->GetMesh());
  const auto sway = As<AnimationClip>(model->FindPart("sway"));
  ASSERT_TRUE(sway);
  EXPECT_EQ(sway->Length(), 2);
  EXPECT_TRUE(sway->Loops());
  EXPECT_EQ(model->Clips().Count(), 1);
  // The mast is a node of the model but has no geometry, so there is no part to find under its
  // name. No keel exists at all.
  for (const char* none : {"mast", "keel"}) EXPECT_FALSE(model->FindPart(none)) << none;
}

// A geometry with a skin, on a node with one, is drawn bent by its bones, and found by its node's name; one without a
// skin is drawn rigid, also on a node with one.
TEST_F(Models, ASkinnedPartIsBentByItsBonesAndFoundByName) {
  ModelData data;
  // The first node, number 0, is the one the skin below names as its bone.
  data.nodes.push_back({.name = "bone"});
  data.nodes.push_back({.name = "sail", .geometry = 0, .skin = 0});
  // This node names the same skin as the sail, but its geometry has no bones for its vertices. The
  // geometry decides how it is drawn.
  data.nodes.push_back({.name = "pole", .geometry = 1, .skin = 0});
  ModelData::Geometry& geometry = data.geometries.emplace_back();
  for (int i = 0; i < 3; ++i) geometry.vertices.push_back({.position = {float(i), float(i % 2), 0}});
  geometry.indices = {0, 1, 2};
  // Copied before the skin is added, so the copy has none. It also has to be done with the
  // geometry before the copy is pushed, since growing the list may move its elements and leave the
  // reference dangling.
  ModelData::Geometry plain = geometry;
  // One entry for each of the three vertices.
  geometry.skin.resize(3);
  data.geometries.push_back(std::move(plain));
  data.skins.push_back({.bones = {0}, .bindPoses = {Mat4(1)}});
  const auto model = New<Model>(std::move(data), "Model/rig.glb");

  const auto sail = model->Instantiate()->FindInTree("sail")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(sail);
  EXPECT_EQ(sail->GetMesh()->Skin().size(), 3u);
  EXPECT_EQ(sail->GetMesh()->BindPoses().size(), 1u);
  // The mesh comes from the model, so the copy and the search by name lead to the same one.
  EXPECT_EQ(model->FindPart("sail"), sail->GetMesh());
  const Ref<Node> pole = model->Instantiate()->FindInTree("pole");
  EXPECT_FALSE(pole->GetComponent<SkinnedMeshRenderer>()) << "a geometry without a skin is drawn rigid";
  EXPECT_TRUE(pole->GetComponent<MeshRenderer>());
}

TEST_F(ModelPlaceholder, IsABoxStandingOnTheGround) {
  const Ref<Node> copy = Model::Placeholder()->Instantiate();
  const Bounds shown = SubtreeBounds(*copy);
  EXPECT_NEAR(shown.Min().y, 0, 1e-5f);
  EXPECT_GT(shown.Max().y, 0.5f);
  // The collider's centre is relative to its node and the bounds are in the world. They can be
  // compared because the copy has not been moved from the origin.
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->center, shown.center);
  const auto box = copy->RequireChild("box")->GetComponent<MeshRenderer>();
  EXPECT_EQ(box->SharedMaterial()->GetShader()->DeclaredName(), StandardShader::kPlaceholder);
}

}  // namespace
}  // namespace kelm
