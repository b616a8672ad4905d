/*
 * Turns a binary glTF file into ModelData, either by parsing it or from a prepared form carried in
 * an extra chunk at its end. Load tries the prepared form first and falls back to Read, while
 * WithPreparedForm makes one and appends it. Read parses with tinygltf and hands the result to
 * Reader, which walks the nodes first, since skins and animations refer to them. Numbers checks
 * the range of an accessor before its elements are read. Positions, rotations, bind poses and the
 * winding of triangles are mirrored on the way.
 */
#include "engine/model/Gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/Fault.h"
#include "engine/model/PreparedModel.h"

namespace kelm::Gltf {
namespace {

constexpr size_t kMaxDepth = 128;

template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
  if (index < 0 || std::cmp_greater_equal(index, items.size())) Fail("there is no {} {}", what, index);
  return items[index];
}

template <class T>
std::optional<size_t> OptionalIndex(const std::vector<T>& items, int index, std::string_view what) {
  if (index < 0) return std::nullopt;
  At(items, index, what);
  return index;
}

// An array of numbers in the file, checked once to lie inside its buffer.
class Numbers {
 public:
  // Keeps a reference to the accessor and a pointer into the buffer, so it must not outlive
  // `file`. `minWidth` is the fewest numbers per element that will do; an accessor may have more.
  Numbers(const tinygltf::Model& file, int accessorIndex, int minWidth)
      : m_accessor(At(file.accessors, accessorIndex, "accessor")) {
    if (m_accessor.sparse.isSparse) Fail("sparse accessors are not supported");
    const auto& view = At(file.bufferViews, m_accessor.bufferView, "buffer view");
    const auto& buffer = At(file.buffers, view.buffer, "buffer").data;
    m_width = tinygltf::GetNumComponentsInType(m_accessor.type);
    m_numberSize = tinygltf::GetComponentSizeInBytes(m_accessor.componentType);
    m_stride = m_accessor.ByteStride(view);
    if (m_width < minWidth || m_numberSize <= 0 || m_stride <= 0) Fail("accessor {} has the wrong type", accessorIndex);

    // Each term is held to the buffer's size first, so that the sums below have no room to wrap
    // round and pass.
    const bool sane = std::max({view.byteOffset, view.byteLength, m_accessor.byteOffset, Count()}) <= buffer.size();
    // The last element needs only its own numbers, not a full stride: three elements of three
    // floats at stride 32 and offset 12 end at 12 + 2 * 32 + 12 = 88. With no elements the
    // subtraction wraps, which is why a count of zero is refused below.
    const size_t end = m_accessor.byteOffset + (Count() - 1) * m_stride + m_width * m_numberSize;
    if (!sane || Count() == 0 || end > view.byteLength || view.byteOffset + view.byteLength > buffer.size()) {
      Fail("accessor {} lies outside its buffer", accessorIndex);
    }
    m_first = buffer.data() + view.byteOffset + m_accessor.byteOffset;
  }

  size_t Count() const { return m_accessor.count; }

  // Up to four numbers of an element; `fallback` supplies those that it lacks.
  // A model's load is mostly this, so the type of the numbers is looked at once for the whole element.
  Vec4 Vector(size_t element, Vec4 fallback = {}, int firstNumber = 0) const {
    const int count = std::min(m_width - firstNumber, 4);
    if (count <= 0) return fallback;
    if (element >= Count()) Fail("an accessor has too few elements");
    const unsigned char* numbers = m_first + element * m_stride + firstNumber * m_numberSize;
    switch (m_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        for (int i = 0; i < count; ++i) {
          const auto number = Read<float>(numbers, i);
          if (!std::isfinite(number)) Fail("a number is not finite");
          fallback[i] = number;
        }
        return fallback;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Fractions<uint8_t>(numbers, count, fallback);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Fractions<uint16_t>(numbers, count, fallback);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Fractions<uint32_t>(numbers, count, fallback);
    }
    // Signed whole numbers come this way, and Whole refuses them.
    for (int i = 0; i < count; ++i) fallback[i] = Real(element, firstNumber + i);
    return fallback;
  }

  Mat4 Matrix(size_t element) const {
    return {Vector(element, {}, 0), Vector(element, {}, 4), Vector(element, {}, 8), Vector(element, {}, 12)};
  }

  // For indices and bones, which must stay exact: a float holds every whole number only up to
  // 16,777,216. The caller keeps `number` below the accessor's width; `element` is checked in
  // Load.
  uint32_t Whole(size_t element, int number = 0) const {
    switch (m_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Load<uint8_t>(element, number);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Load<uint16_t>(element, number);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Load<uint32_t>(element, number);
    }
    Fail("numbers of type {} are not supported here", m_accessor.componentType);
  }

 private:
  template <class T>
  static T Read(const unsigned char* numbers, int number) {
    T value;
    std::memcpy(&value, numbers + number * sizeof value, sizeof value);
    return value;
  }

  // Whole numbers, as fractions of their largest where the accessor says they are normalised.
  template <class T>
  Vec4 Fractions(const unsigned char* numbers, int count, Vec4 fallback) const {
    // A normalised byte of 51 becomes 51 / 255 = 0.2; without the flag it stays 51.
    const float divisor = m_accessor.normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f;
    for (int i = 0; i < count; ++i) fallback[i] = static_cast<float>(Read<T>(numbers, i)) / divisor;
    return fallback;
  }

  template <class T>
  T Load(size_t element, int number) const {
    if (element >= Count()) Fail("an accessor has too few elements");
    T value;
    std::memcpy(&value, m_first + element * m_stride + number * m_numberSize, sizeof value);
    return value;
  }

  float Real(size_t element, int number) const {
    if (m_accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
      const uint64_t largest = (uint64_t{1} << 8 * m_numberSize) - 1;
      return static_cast<float>(Whole(element, number)) / (m_accessor.normalized ? largest : 1);
    }
    const float value = Load<float>(element, number);
    if (!std::isfinite(value)) Fail("a number is not finite");
    return value;
  }

  const tinygltf::Accessor& m_accessor;
  const unsigned char* m_first = nullptr;
  int m_width = 0;
  int m_numberSize = 0;
  int m_stride = 0;
};

// Takes up to four numbers from `first` on and leaves the rest of `fallback` as it is: a scale of
// {2, 3, 4} over Vec4(1) gives (2, 3, 4, 1), and an absent property gives `fallback` itself.
Vec4 VectorAt(const std::vector<double>& numbers, size_t first, Vec4 fallback) {
  for (size_t i = first; i < std::min(numbers.size(), first + 4); ++i) {
    // Written as a negation so that NaN, for which the comparison is false, is caught along with
    // infinity and doubles too large for a float.
    if (!(std::abs(numbers[i]) <= std::numeric_limits<float>::max())) Fail("a number is not finite");
    fallback[i - first] = static_cast<float>(numbers[i]);
  }
  return fallback;
}

void ReadPlacement(const tinygltf::Node& node, ModelData::Item& item) {
  Vec3 position = VectorAt(node.translation, 0, {});
  Quat rotation = UnpackRotation(VectorAt(node.rotation, 0, {0, 0, 0, 1}));
  item.scale = VectorAt(node.scale, 0, Vec4(1));
  // The matrix, when there is one, replaces the separate values. Its columns follow one another,
  // so the axes start at 0, 4 and 8 and the position at 12.
  if (!node.matrix.empty()) {
    const Vec3 x = VectorAt(node.matrix, 0, {});
    const Vec3 y = VectorAt(node.matrix, 4, {});
    const Vec3 z = VectorAt(node.matrix, 8, {});
    position = VectorAt(node.matrix, 12, {});
    // Built from z and y alone, so that a mirrored matrix still gives a true rotation; the flip
    // goes into the sign of the x scale. For x = (-2, 0, 0) with y and z along their own axes,
    // Cross(y, z) is (1, 0, 0), the dot product is -2 and the scale's x is -2.
    rotation = LookRotation(z, y);
    item.scale = {Length(x) * Sign(Dot(x, Cross(y, z))), Length(y), Length(z)};
  }
  // The scale needs no mirroring, since it is the same along an axis and against it.
  item.position = Mirror(position);
  item.rotation = Mirror(Normalized(rotation));
}

class Reader {
 public:
  explicit Reader(const tinygltf::Model& file) : m_file(file), m_nodePlaces(file.nodes.size()) {}

  ModelData Read() && {
    const auto& scene = At(m_file.scenes, std::max(m_file.defaultScene, 0), "scene");
    if (scene.extras.Has(kTemplateXml)) m_model.templateXml = scene.extras.Get(kTemplateXml).Get<std::string>();
    // Nodes come before skins and clips, which look up places through PlaceOf, and clips also take
    // a bone's rest values from them. Materials, meshes and skins are added one for one in the
    // file's order, so their indices in the file hold in the model.
    for (const int root : scene.nodes) ReadNode(root, {}, 0);
    for (const auto& material : m_file.materials) ReadSurface(material);
    for (const auto& mesh : m_file.meshes) ReadGeometry(mesh);
    for (const auto& skin : m_file.skins) ReadSkin(skin);
    for (const auto& animation : m_file.animations) ReadClip(animation);
    return std::move(m_model);
  }

 private:
  size_t PlaceOf(int node) const {
    const auto place = At(m_nodePlaces, node, "node");
    if (!place) Fail("node {} is not in the scene", node);
    return *place;
  }

  void ReadNode(int index, std::optional<size_t> parent, size_t depth) {
    const auto& node = At(m_file.nodes, index, "node");
    // A node seen before means a cycle or a child of two parents. The optional is tested, not its
    // value, so the node at place 0 counts as seen too.
    if (m_nodePlaces[index] || depth > kMaxDepth) Fail("the nodes do not form a tree");
    const size_t place = m_model.nodes.size();
    m_nodePlaces[index] = place;

    ModelData::Item item{.name = node.name.empty() ? fmt::format("node{}", index) : node.name, .parent = parent};
    ReadPlacement(node, item);
    item.geometry = OptionalIndex(m_file.meshes, node.mesh, "mesh");
    item.skin = OptionalIndex(m_file.skins, node.skin, "skin");
    // Added before its children, so a parent's index is lower than theirs.
    m_model.nodes.push_back(std::move(item));
    for (const int child : node.children) ReadNode(child, place, depth + 1);
  }

  void ReadSurface(const tinygltf::Material& material) {
    const auto& looks = material.pbrMetallicRoughness;
    const Vec4 color = VectorAt(looks.baseColorFactor, 0, Vec4(1));
    auto& surface = m_model.surfaces.emplace_back(material.name, Color{color.x, color.y, color.z, color.w});
    if (looks.baseColorTexture.index < 0) return;
    const auto& texture = At(m_file.textures, looks.baseColorTexture.index, "texture");
    const auto& bytes = At(m_file.images, texture.source, "image").image;
    surface.picture.assign(bytes.begin(), bytes.end());
  }

  std::optional<Numbers> Attribute(const tinygltf::Primitive& primitive, const char* name, int width) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return std::nullopt;
    return Numbers(m_file, found->second, width);
  }

  // Joins the mesh's primitives into one geometry, each adding one part and one surface at the
  // same index. Vertices are read first, because the other two steps take the primitive's vertices
  // to be those from `firstVertex` to the end.
  void ReadGeometry(const tinygltf::Mesh& mesh) {
    auto& geometry = m_model.geometries.emplace_back();
    for (const auto& primitive : mesh.primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("mesh \"{}\" is not made of triangles", mesh.name);
      const size_t firstVertex = geometry.vertices.size();
      ReadVertices(primitive, geometry);
      ReadWeights(primitive, firstVertex, geometry);
      ReadTriangles(primitive, firstVertex, geometry);
      geometry.surfaces.push_back(OptionalIndex(m_file.materials, primitive.material, "material"));
    }
    // Pads for later primitives without weights, so that the skin has an entry for each vertex or
    // is empty.
    if (!geometry.skin.empty()) geometry.skin.resize(geometry.vertices.size());
    if (mesh.extras.Has(kSearchTree)) ReadSearchTree(mesh.extras.Get(kSearchTree), geometry);
  }

  void ReadSearchTree(const tinygltf::Value& viewIndex, ModelData::Geometry& geometry) const {
    if (!viewIndex.IsInt()) Fail("a mesh's search tree is not a buffer view");
    const auto& view = At(m_file.bufferViews, viewIndex.GetNumberAsInt(), "buffer view");
    const auto& buffer = At(m_file.buffers, view.buffer, "buffer").data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
      Fail("a mesh's search tree lies outside its buffer");
    }
    const auto first = buffer.begin() + view.byteOffset;
    geometry.searchTree.assign(first, first + view.byteLength);
  }

  void ReadVertices(const tinygltf::Primitive& primitive, ModelData::Geometry& geometry) const {
    const auto positions = Attribute(primitive, "POSITION", 3);
    const auto normals = Attribute(primitive, "NORMAL", 3);
    const auto colors = Attribute(primitive, "COLOR_0", 3);
    const auto uvs = Attribute(primitive, "TEXCOORD_0", 2);
    const auto lightmapUvs = Attribute(primitive, "TEXCOORD_1", 2);
    if (!positions) Fail("a mesh has no positions");
    // glTF counts v from the top: 0 becomes 1, and 0.25 becomes 0.75.
    const auto fromBottom = [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); };
    // The meshes keep these arrays as they are, so they are made to measure.
    geometry.vertices.reserve(geometry.vertices.size() + positions->Count());
    // An attribute with fewer elements than there are positions fails inside Vector.
    for (size_t i = 0; i < positions->Count(); ++i) {
      Vertex& vertex = geometry.vertices.emplace_back();
      vertex.position = Mirror(Vec3(positions->Vector(i)));
      vertex.normal = normals ? Mirror(Vec3(normals->Vector(i))) : kUp;
      if (uvs) vertex.uv = fromBottom(uvs->Vector(i));
      if (lightmapUvs) vertex.lightmapUv = fromBottom(lightmapUvs->Vector(i));
      if (!colors) continue;
      const Vec4 color = colors->Vector(i, Vec4(1));
      vertex.color = Color{color.x, color.y, color.z, color.w};
    }
  }

  void ReadWeights(const tinygltf::Primitive& primitive, size_t firstVertex, ModelData::Geometry& geometry) const {
    const auto bones = Attribute(primitive, "JOINTS_0", 4);
    const auto weights = Attribute(primitive, "WEIGHTS_0", 4);
    if (!bones || !weights) return;
    geometry.skin.reserve(geometry.vertices.size());
    // Fills in for earlier primitives that had no weights: after 100 such vertices the first entry
    // added here is number 100, as its vertex is.
    geometry.skin.resize(firstVertex);
    for (size_t i = 0; i < geometry.vertices.size() - firstVertex; ++i) {
      VertexSkin& skin = geometry.skin.emplace_back();
      const Vec4 shares = weights->Vector(i);
      for (int slot = 0; slot < 4; ++slot) {
        if (bones->Whole(i, slot) >= Mesh::kMaxBones) Fail("a mesh uses more than {} bones", Mesh::kMaxBones);
        skin.bones[slot] = bones->Whole(i, slot);
        skin.weights[slot] = shares[slot];
      }
    }
  }

  void ReadTriangles(const tinygltf::Primitive& primitive, size_t firstVertex, ModelData::Geometry& geometry) const {
    const size_t vertexCount = geometry.vertices.size() - firstVertex;
    std::optional<Numbers> indices;
    if (primitive.indices >= 0) indices.emplace(m_file, primitive.indices, 1);
    // Whole triangles only: 8 indices count as 6. Without indices the vertices are taken in order.
    const size_t count = (indices ? indices->Count() : vertexCount) / 3 * 3;
    geometry.parts.emplace_back(geometry.indices.size(), count);
    geometry.indices.reserve(geometry.indices.size() + count);
    for (size_t first = 0; first < count; first += 3) {
      for (const size_t corner : {first, first + 2, first + 1}) {  // mirroring reverses the winding
        const size_t index = indices ? indices->Whole(corner) : corner;
        if (index >= vertexCount) Fail("a triangle uses vertex {} of {}", index, vertexCount);
        // Indices in the file count from the primitive's own first vertex: 3 becomes 103 when 100
        // vertices came before.
        geometry.indices.push_back(firstVertex + index);
      }
    }
  }

  void ReadSkin(const tinygltf::Skin& source) {
    auto& skin = m_model.skins.emplace_back();
    for (const int joint : source.joints) skin.bones.push_back(PlaceOf(joint));
    skin.bindPoses.resize(skin.bones.size(), Mat4(1));
    if (source.inverseBindMatrices < 0) return;
    const Numbers poses(m_file, source.inverseBindMatrices, 16);
    for (size_t i = 0; i < skin.bones.size(); ++i) skin.bindPoses[i] = Mirror(poses.Matrix(i));
  }

  // Each channel becomes a track that names its bone rather than indexing it. A channel that moves
  // something other than the three properties, such as morph weights, matches none of them and is
  // passed over.
  void ReadClip(const tinygltf::Animation& animation) {
    auto& clip = m_model.clips.emplace_back(animation.name);
    clip.loops = animation.extras.Has(kLoopFlag) && animation.extras.Get(kLoopFlag).Get<bool>();
    for (const auto& channel : animation.channels) {
      for (const auto property : {BoneProperty::Position, BoneProperty::Rotation, BoneProperty::Scale}) {
        if (channel.target_path != PathOf(property)) continue;
        const auto& bone = m_model.nodes[PlaceOf(channel.target_node)];
        Track& track = clip.tracks.emplace_back(bone.name, property,
                                                RestValue(property, bone.position, bone.rotation, bone.scale));
        ReadKeys(At(animation.samplers, channel.sampler, "sampler"), track);
        // There is a last key, since Numbers refuses an empty accessor, and it is the latest,
        // since ReadKeys demands rising times.
        clip.length = std::max(clip.length, track.keys.back().time);
      }
    }
  }

  void ReadKeys(const tinygltf::AnimationSampler& sampler, Track& track) const {
    const Numbers times(m_file, sampler.input, 1);
    const Numbers values(m_file, sampler.output, 3);
    // A spline keeps a tangent on either side of each value. Its keys are joined by straight lines here.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    track.stepped = sampler.interpolation == "STEP";
    for (size_t i = 0; i < times.Count(); ++i) {
      const float time = times.Vector(i).x;
      if (i > 0 && time <= track.keys.back().time) Fail("the keys of \"{}\" are out of order", track.bone);
      // A spline stores in-tangent, value and out-tangent for each key, so the value of key 2 is
      // element 7.
      Vec4 value = Mirror(track.property, values.Vector(spline ? 3 * i + 1 : i));
      if (track.property == BoneProperty::Rotation) value = PackRotation(Normalized(UnpackRotation(value)));
      track.keys.emplace_back(time, value);
    }
  }

  const tinygltf::Model& m_file;
  // For each node of the file, its index in m_model.nodes, or nothing until ReadNode has reached
  // it. The two orders may differ, as the model's is that of the walk.
  std::vector<std::optional<size_t>> m_nodePlaces;
  ModelData m_model;
};

// Pictures are decoded later, by the texture code. The parser leaves it to us to check where their bytes lie.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void* context) {
  const auto& file = *static_cast<const tinygltf::Model*>(context);
  // `file` is still being parsed here, and this relies on its buffers and views being filled
  // before the parser comes to the images. The range is tested before `bytes` is touched, and
  // false makes the parser give up.
  if (image->bufferView >= 0) {
    const auto& view = At(file.bufferViews, image->bufferView, "buffer view");
    const size_t available = At(file.buffers, view.buffer, "buffer").data.size();
    if (view.byteOffset > available || view.byteLength > available - view.byteOffset) return false;
  }
  image->image.assign(bytes, bytes + size);
  return true;
}

// A model must not reach for files on the player's machine.
tinygltf::FsCallbacks NoFiles() {
  return {
      .FileExists = [](const std::string&, void*) { return false; },
      .ExpandFilePath = [](const std::string& path, void*) { return path; },
      .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
  };
}

// The binary form's header and the types of its chunks, as they lie in the file.
constexpr uint32_t kMagic = 0x46546C67;          // "glTF"
constexpr uint32_t kTextChunk = 0x4E4F534A;      // "JSON"
constexpr uint32_t kBinaryChunk = 0x004E4942;    // "BIN"
constexpr uint32_t kPreparedChunk = 0x4C444D4B;  // "KMDL", ours
constexpr size_t kHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

// The caller makes sure that four bytes are there. They are taken in the machine's byte order,
// which is the file's on a little-endian machine.
uint32_t WordAt(std::string_view bytes, size_t at) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return word;
}

// Where the chunk after the text and the binary chunk starts; nullopt for a file that has no binary chunk.
std::optional<size_t> EndOfGltf(std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kChunkHeaderSize || WordAt(bytes, 0) != kMagic) return std::nullopt;
  size_t at = kHeaderSize;
  for (const uint32_t type : {kTextChunk, kBinaryChunk}) {
    // `at` never passes the size, so the subtraction cannot wrap. With 100 bytes of text and 40 of
    // binary it goes from 12 to 120 to 168, the result.
    if (bytes.size() - at < kChunkHeaderSize || WordAt(bytes, at + 4) != type) return std::nullopt;
    const size_t length = WordAt(bytes, at);
    if (length > bytes.size() - at - kChunkHeaderSize) return std::nullopt;
    at += kChunkHeaderSize + length;
  }
  return at;
}

struct PreparedPart {
  ByteSpan source;  // the text and binary chunks
  ByteSpan form;
};

// The prepared chunk, if the file ends with one. Its length must match the file's: a cut file is damaged.
std::optional<PreparedPart> FindPrepared(std::string_view bytes) {
  const auto end = EndOfGltf(bytes);
  if (!end || bytes.size() - *end < kChunkHeaderSize || WordAt(bytes, *end + 4) != kPreparedChunk) return std::nullopt;
  const ByteSpan all = AsBytes(bytes);
  const size_t length = WordAt(bytes, *end);
  const bool whole = length == bytes.size() - *end - kChunkHeaderSize && WordAt(bytes, 8) == bytes.size();
  // A damaged chunk is returned with an empty form, not as nullopt, so that Load does not take the
  // file for one without a prepared chunk. The source leaves out the file's header, whose length
  // field changes when the chunk is added, so the stamp comes out the same before and after.
  return PreparedPart{.source = all.subspan(kHeaderSize, *end - kHeaderSize),
                      .form = whole ? all.subspan(*end + kChunkHeaderSize) : ByteSpan()};
}

}  // namespace

ModelData Load(std::string_view bytes, std::string_view fileName) {
  if (const auto prepared = FindPrepared(bytes)) {
    try {
      // The stamp is taken from the glTF chunks as they are now, so a form made from other
      // contents can be told apart.
      return PreparedModel::Read(prepared->form, PreparedModel::StampOf(prepared->source));
    } catch (const PreparedModel::Refusal& refusal) {
      LogError("the prepared form of model \"{}\" is {}; its glTF is read instead", fileName, refusal.reason);
    }
  }
  return Read(bytes);
}

std::string WithPreparedForm(std::string bytes) {
  const auto end = EndOfGltf(bytes);
  if (!end) return bytes;
  bytes.resize(*end);  // a prepared form that it carries already is made again
  const auto setLength = [&] {
    const auto length = static_cast<uint32_t>(bytes.size());
    std::memcpy(bytes.data() + 8, &length, sizeof length);
  };
  // Read parses these bytes next, and the header must not promise more than the cut left.
  setLength();
  const auto source = AsBytes(bytes).subspan(kHeaderSize);
  // `source` points into `bytes`, so it is used before the appends below, which may move the
  // string.
  const std::vector<uint8_t> form = PreparedModel::Write(Read(bytes), PreparedModel::StampOf(source));
  const auto word = [&](size_t value) {
    const auto word = static_cast<uint32_t>(value);
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
  };
  word(form.size());
  word(kPreparedChunk);
  bytes.append(AsText(form));
  // Counts the new chunk in, as FindPrepared compares this length with the file's: 168 bytes and a
  // form of 1000 make 168 + 8 + 1000 = 1176.
  setLength();
  return bytes;
}

ModelData Read(std::string_view bytes) {
  tinygltf::Model file;
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImage, &file);
  parser.SetFsCallbacks(NoFiles());
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) {
    Fail("not a binary glTF file: {}", error.substr(0, error.find('\n')));
  }
  return Reader(file).Read();
}

Mat4 Mirror(const Mat4& matrix) {
  // Mirrors the space on both sides, so the matrix then takes mirrored points to mirrored points.
  // The flip undoes itself, so the mirror of a product is the product of the mirrors.
  const Mat4 flip = Compose(kZero, kNoRotation, Mirror(kOne));
  return flip * matrix * flip;
}

Vec4 Mirror(BoneProperty property, Vec4 value) {
  if (property == BoneProperty::Rotation) return PackRotation(Mirror(UnpackRotation(value)));
  // A scale passes unchanged: it is a diagonal matrix, which the two flips leave as it was.
  return property == BoneProperty::Position ? Vec4(Mirror(Vec3(value)), 0) : value;
}

std::string_view PathOf(BoneProperty property) {
  if (property == BoneProperty::Rotation) return "rotation";
  return property == BoneProperty::Position ? "translation" : "scale";
}

}  // namespace kelm::Gltf
