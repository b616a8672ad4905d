/*
 * Translates a ModelData into a tinygltf model and writes that as one binary string. The
 * constructor of Writer does the whole translation, and Bytes serialises the result. Arrays go
 * through AddArray into a single shared buffer, to which search trees are appended as raw bytes.
 * Nodes, meshes and skins are added in the order of the source, so its indices hold in the file as
 * well, and parents must precede their children. Geometry, poses and tracks are mirrored on the
 * way.
 */
#include "tools/pack/builders/models/GltfWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

#include "base/Fault.h"
#include "engine/model/Gltf.h"
#include "engine/physics/TriangleTree.h"

namespace kelm {
namespace {

using Gltf::Mirror;

constexpr int kFloats = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kBytes = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;

std::vector<double> Doubles(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<double> Doubles(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

tinygltf::Value Extras(const char* key, tinygltf::Value value) {
  return tinygltf::Value(tinygltf::Value::Object{{key, std::move(value)}});
}

class Writer {
 public:
  explicit Writer(const ModelData& model) : m_model(model) {
    m_file.buffers.resize(1);
    m_file.scenes.resize(1);
    m_file.scenes[0].extras = Extras(Gltf::kTemplateXml, tinygltf::Value(model.templateXml));
    m_file.defaultScene = 0;
    for (const auto& node : model.nodes) AddNode(node);
    for (const auto& geometry : model.geometries) AddMesh(geometry);
    for (const auto& skin : model.skins) AddSkin(skin);
    for (const auto& clip : model.clips) AddAnimation(clip);
    // glTF does not allow an empty buffer, so a model with nodes alone has none.
    if (m_file.accessors.empty()) m_file.buffers.clear();
  }

  std::string Bytes() {
    std::ostringstream out;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_file, out, false, true)) Fail("cannot write the model");
    return std::move(out).str();
  }

 private:
  // Stores `project(item)` of every item, and returns the accessor.
  template <class Items, class Project>
  int AddArray(const Items& items, int type, int numberType, Project project) {
    auto& buffer = m_file.buffers[0].data;
    auto& view = m_file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    for (const auto& item : items) {
      // Copies the memory of the value as it is, so its type must match `type` and `numberType`
      // without padding: a VEC3 of floats is 12 bytes. Sizes that are multiples of 4 keep the next
      // array aligned.
      const auto value = std::invoke(project, item);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
      buffer.insert(buffer.end(), bytes, bytes + sizeof value);
    }
    view.byteLength = buffer.size() - view.byteOffset;

    auto& accessor = m_file.accessors.emplace_back();
    accessor.bufferView = m_file.bufferViews.size() - 1;
    accessor.type = type;
    accessor.componentType = numberType;
    accessor.count = items.size();
    return m_file.accessors.size() - 1;
  }

  // Must directly follow the AddArray it belongs to, as it changes the newest accessor. glTF
  // demands a range for positions and for key times.
  void SetRangeOfLastArray(std::vector<double> min, std::vector<double> max) {
    m_file.accessors.back().minValues = std::move(min);
    m_file.accessors.back().maxValues = std::move(max);
  }

  void AddNode(const ModelData::Item& item) {
    auto& siblings = item.parent ? m_file.nodes[*item.parent].children : m_file.scenes[0].nodes;
    // Comes before the new node is made: its index is the present count, and emplace_back may move
    // the nodes and leave `siblings` dangling.
    siblings.push_back(m_file.nodes.size());
    auto& node = m_file.nodes.emplace_back();
    node.name = item.name;
    node.translation = Doubles(Mirror(item.position));
    node.rotation = Doubles(PackRotation(Mirror(item.rotation)));
    node.scale = Doubles(item.scale);
    if (item.geometry) node.mesh = *item.geometry;
    if (item.skin) node.skin = *item.skin;
  }

  int AddPositions(const std::vector<Vertex>& vertices) {
    // The range must fit the numbers in the file, so it is gathered from the mirrored positions as
    // they are written.
    Vec3 min(kInfinity);
    Vec3 max(-kInfinity);
    const int accessor = AddArray(vertices, TINYGLTF_TYPE_VEC3, kFloats, [&](const Vertex& vertex) {
      const Vec3 position = Mirror(vertex.position);
      min = glm::min(min, position);
      max = glm::max(max, position);
      return position;
    });
    SetRangeOfLastArray(Doubles(min), Doubles(max));
    return accessor;
  }

  void AddMesh(const ModelData::Geometry& geometry) {
    auto& primitive = m_file.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    auto& attributes = primitive.attributes;
    const auto& vertices = geometry.vertices;
    const auto normal = [](const Vertex& vertex) { return Mirror(vertex.normal); };
    // glTF counts v from the top of the picture: 0.25 becomes 0.75.
    const auto uvFromTop = [](const Vertex& vertex) { return Vec2(vertex.uv.x, 1 - vertex.uv.y); };
    attributes["POSITION"] = AddPositions(vertices);
    attributes["NORMAL"] = AddArray(vertices, TINYGLTF_TYPE_VEC3, kFloats, normal);
    if (std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.uv != Vec2(0); })) {
      attributes["TEXCOORD_0"] = AddArray(vertices, TINYGLTF_TYPE_VEC2, kFloats, uvFromTop);
    }
    attributes["COLOR_0"] = AddArray(vertices, TINYGLTF_TYPE_VEC4, kBytes, &Vertex::color);
    // Has readers take the bytes 0 to 255 as 0 to 1.
    m_file.accessors.back().normalized = true;
    if (!geometry.skin.empty()) {
      attributes["JOINTS_0"] = AddArray(geometry.skin, TINYGLTF_TYPE_VEC4, kBytes, &VertexSkin::bones);
      attributes["WEIGHTS_0"] = AddArray(geometry.skin, TINYGLTF_TYPE_VEC4, kFloats, &VertexSkin::weights);
    }

    auto indices = geometry.indices;
    // Mirroring turns triangles inside out, and swapping two corners turns them back: 0 1 2
    // becomes 0 2 1.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) std::swap(indices[first + 1], indices[first + 2]);
    primitive.indices = AddArray(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, std::identity());
    if (!geometry.searchTree.empty()) AddSearchTree(geometry.searchTree);
  }

  // Must run while its mesh is the last one, for the index of the view goes into that mesh's
  // extras; no accessor describes the bytes.
  void AddSearchTree(const std::vector<uint8_t>& tree) {
    auto& buffer = m_file.buffers[0].data;
    auto& view = m_file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = tree.size();
    buffer.insert(buffer.end(), tree.begin(), tree.end());
    // A buffer of 13 bytes grows to 16. The view already has its length, so the padding does not
    // count as part of the tree.
    buffer.resize((buffer.size() + 3) / 4 * 4);  // the arrays after it start at whole numbers
    m_file.meshes.back().extras = Extras(Gltf::kSearchTree, tinygltf::Value(int(m_file.bufferViews.size() - 1)));
  }

  void AddSkin(const ModelData::Skin& source) {
    auto& skin = m_file.skins.emplace_back();
    skin.joints.assign(source.bones.begin(), source.bones.end());
    skin.inverseBindMatrices =
        AddArray(source.bindPoses, TINYGLTF_TYPE_MAT4, kFloats, [](const Mat4& pose) { return Mirror(pose); });
  }

  // The tracks of a clip mostly share their times.
  int AddTimes(const Track& track) {
    std::vector<float> times;
    for (const auto& key : track.keys) times.push_back(key.time);
    // Tracks with exactly equal times share one accessor, across clips as well. The map copies the
    // times as its key, so they can still be written below. A track needs at least one key for the
    // range.
    const auto [entry, isNew] = m_timeArrays.try_emplace(times);
    if (isNew) {
      entry->second = AddArray(times, TINYGLTF_TYPE_SCALAR, kFloats, std::identity());
      SetRangeOfLastArray({times.front()}, {times.back()});
    }
    return entry->second;
  }

  int AddValues(const Track& track) {
    const auto four = [&](const Track::Key& key) { return Mirror(track.property, key.value); };
    // A key stores four numbers whatever its property; glTF wants four for a rotation but three
    // for a translation or scale.
    const auto three = [&](const Track::Key& key) { return Vec3(four(key)); };
    return track.property == BoneProperty::Rotation ? AddArray(track.keys, TINYGLTF_TYPE_VEC4, kFloats, four)
                                                    : AddArray(track.keys, TINYGLTF_TYPE_VEC3, kFloats, three);
  }

  void AddAnimation(const ModelData::Clip& clip) {
    auto& animation = m_file.animations.emplace_back();
    animation.name = clip.name;
    animation.extras = Extras(Gltf::kLoopFlag, tinygltf::Value(clip.loops));
    for (const Track& track : clip.tracks) {
      auto& channel = animation.channels.emplace_back();
      channel.sampler = animation.samplers.size();
      // Picks the first node with the name of the bone, so tracks rely on names that exist and are
      // unique.
      channel.target_node =
          std::ranges::find(m_model.nodes, track.bone, &ModelData::Item::name) - m_model.nodes.begin();
      channel.target_path = Gltf::PathOf(track.property);
      auto& sampler = animation.samplers.emplace_back();
      sampler.interpolation = track.stepped ? "STEP" : "LINEAR";
      sampler.input = AddTimes(track);
      sampler.output = AddValues(track);
    }
  }

  // Held by reference, so the model must outlive the Writer.
  const ModelData& m_model;
  tinygltf::Model m_file;
  std::map<std::vector<float>, int> m_timeArrays;
};

}  // namespace

std::string WriteGltf(const ModelData& model) { return Gltf::WithPreparedForm(Writer(model).Bytes()); }

// Call this once vertices and indices are final and before WriteGltf, which writes a tree only if
// the geometry holds one.
void PrepareSearchTree(ModelData::Geometry& geometry) {
  geometry.searchTree = TriangleTree(New<Mesh>(geometry.vertices, geometry.indices)).Prepared();
}

}  // namespace kelm
