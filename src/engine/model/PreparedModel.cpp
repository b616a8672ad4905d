/*
 * Stores a ModelData as a header and a body, and reads it back. Write makes the body first, since
 * the header holds its size and digest. Read checks the header against the body and the caller's
 * stamp before Reader touches a single field. Writer and Reader have to go through the fields in
 * exactly the same order, because nothing in the body names them. Whatever goes wrong while
 * reading reaches the caller as a Refusal.
 */
#include "engine/model/PreparedModel.h"

#include <cstring>
#include <type_traits>

#include "base/Digest.h"
#include "base/Fault.h"

namespace kelm::PreparedModel {
namespace {

constexpr uint32_t kMark = 0x4C444D4B;  // "KMDL"
// Raise this when the order or meaning of the fields changes: kLayout notices only changed sizes
// of some array items, and an old form would otherwise be misread.
constexpr uint32_t kVersion = 1;

// The arrays are copied as they lie in memory, so their layout is part of the form. They are plain numbers with no
// padding between them (glm's types declare their copies, which copy just the numbers).
static_assert(sizeof(Vertex) == 11 * sizeof(float));
static_assert(sizeof(VertexSkin) == 5 * sizeof(float));
static_assert(sizeof(Track::Key) == 5 * sizeof(float));
static_assert(sizeof(Mat4) == 16 * sizeof(float));
static_assert(sizeof(SubMesh) == 2 * sizeof(uint32_t));
// Each size takes one byte: 44, 20, 20 and 64 give 0x4014142C. A size above 255 would run into its
// neighbour's byte.
constexpr uint32_t kLayout = sizeof(Vertex) | sizeof(VertexSkin) << 8 | sizeof(Track::Key) << 16 | sizeof(Mat4) << 24;

// Stands for an absent index, which no real one can be mistaken for, as those are not negative.
constexpr int32_t kNone = -1;

class Writer {
 public:
  template <class T>
  void Array(const std::vector<T>& items) {
    // The items are written as raw bytes, so a type that holds pointers or owns memory must not be
    // passed, even though this check may let it through.
    static_assert(std::is_standard_layout_v<T>);
    // The count is of items, not bytes: three SubMesh items give a 3 and then 24 bytes.
    m_out.Write<int32_t>(static_cast<int32_t>(items.size()));
    m_out.WriteBytes({reinterpret_cast<const uint8_t*>(items.data()), items.size() * sizeof(T)});
  }

  void Index(std::optional<size_t> index) { m_out.Write<int32_t>(index ? static_cast<int32_t>(*index) : kNone); }
  void Count(size_t count) { m_out.Write<int32_t>(static_cast<int32_t>(count)); }
  void Text(std::string_view text) { m_out.WriteText(text); }
  void Flag(bool flag) { m_out.Write<uint8_t>(flag); }
  template <int N>
  void Floats(glm::vec<N, float> v) {
    for (int i = 0; i < N; ++i) m_out.Write<float>(v[i]);
  }

  // The order of these calls is the format, and Reader::Model repeats it. Nodes go before skins so
  // that the reader can check each bone against the number of nodes.
  void Model(const ModelData& model) {
    Text(model.templateXml);
    Count(model.surfaces.size());
    for (const auto& surface : model.surfaces) {
      Text(surface.name);
      Floats(Vec4(surface.color.r, surface.color.g, surface.color.b, surface.color.a));
      Array(surface.picture);
    }
    Count(model.geometries.size());
    for (const auto& geometry : model.geometries) {
      Array(geometry.vertices);
      Array(geometry.indices);
      Array(geometry.parts);
      Count(geometry.surfaces.size());
      for (const auto surface : geometry.surfaces) Index(surface);
      Array(geometry.skin);
      Array(geometry.searchTree);
    }
    Count(model.nodes.size());
    for (const auto& node : model.nodes) {
      Text(node.name);
      Index(node.parent);
      Floats(node.position);
      // The rotation goes out with w first, which ReadNode relies on.
      Floats(Vec4(node.rotation.w, node.rotation.x, node.rotation.y, node.rotation.z));
      Floats(node.scale);
      Index(node.geometry);
      Index(node.skin);
    }
    Count(model.skins.size());
    for (const auto& skin : model.skins) {
      Count(skin.bones.size());
      for (const size_t bone : skin.bones) Index(bone);
      Array(skin.bindPoses);
    }
    Count(model.clips.size());
    for (const auto& clip : model.clips) {
      Text(clip.name);
      m_out.Write<float>(clip.length);
      Flag(clip.loops);
      Count(clip.tracks.size());
      for (const auto& track : clip.tracks) {
        Text(track.bone);
        m_out.Write<uint8_t>(static_cast<uint8_t>(track.property));
        Floats(track.rest);
        Flag(track.stepped);
        Array(track.keys);
      }
    }
  }

  std::vector<uint8_t> Take() { return m_out.Take(); }

 private:
  ByteWriter m_out;
};

// Every count is bounded by the bytes left, and every index is checked against what it points into.
class Reader {
 public:
  explicit Reader(ByteSpan body) : m_in(body) {}

  // Callable only on a temporary, since it moves the finished model out of the reader.
  ModelData Model() && {
    m_model.templateXml = Text();
    // The argument is a lower bound for the bytes one item takes, so that a damaged count fails
    // before memory is set aside for it. It must never exceed what the smallest item really takes,
    // or valid forms would be refused.
    m_model.surfaces.resize(Count(4));
    for (auto& surface : m_model.surfaces) {
      surface.name = Text();
      const Vec4 color = Floats<4>();
      surface.color = {color.x, color.y, color.z, color.w};
      surface.picture = Array<uint8_t>();
    }
    // A geometry with nothing in it still has six counts of four bytes each, which makes 24. With
    // 100 bytes left, at most 4 geometries are accepted.
    m_model.geometries.resize(Count(24));
    for (auto& geometry : m_model.geometries) ReadGeometry(geometry);
    m_model.nodes.resize(Count(16));
    for (size_t i = 0; i < m_model.nodes.size(); ++i) ReadNode(i, m_model.nodes[i]);
    m_model.skins.resize(Count(8));
    for (auto& skin : m_model.skins) {
      skin.bones.resize(Count(4));
      // A bone may not be absent: -1 fails here like any other bad index, so the result always
      // holds a value.
      for (size_t& bone : skin.bones) bone = *Index(m_model.nodes.size(), false);
      skin.bindPoses = Array<Mat4>();
      if (skin.bindPoses.size() != skin.bones.size())
        Fail("a skin has {} poses for {} bones", skin.bindPoses.size(), skin.bones.size());
    }
    m_model.clips.resize(Count(10));
    for (auto& clip : m_model.clips) ReadClip(clip);
    // Bytes left over mean that the fields were not read as they were written, even if each one
    // looked valid.
    if (!m_in.AtEnd()) Fail("the form runs on");
    // These indices were read without an upper limit. The number of skins, for one, is not known
    // until after the nodes.
    for (const auto& node : m_model.nodes) {
      Check(node.geometry, m_model.geometries.size());
      Check(node.skin, m_model.skins.size());
    }
    for (const auto& geometry : m_model.geometries) {
      for (const auto surface : geometry.surfaces) Check(surface, m_model.surfaces.size());
    }
    return std::move(m_model);
  }

 private:
  template <class T>
  std::vector<T> Array() {
    // The count is checked against the bytes left before the vector is made, so a huge one cannot
    // claim memory.
    const int count = m_in.ReadCount(sizeof(T));
    std::vector<T> items(count);
    const ByteSpan bytes = m_in.ReadBytes(count * sizeof(T));
    if (count > 0) std::memcpy(items.data(), bytes.data(), bytes.size());  // an empty vector may hold no storage
    return items;
  }

  size_t Count(size_t leastItemSize) { return m_in.ReadCount(leastItemSize); }
  std::string Text() { return std::string(m_in.ReadText()); }
  bool Flag() { return m_in.Read<uint8_t>() != 0; }
  template <int N>
  glm::vec<N, float> Floats() {
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) v[i] = m_in.Read<float>();
    return v;
  }

  // With a limit of 3, the values 0 to 2 pass, 3 fails, and -1 means none unless an index is
  // required. A limit of SIZE_MAX lets every index that is not negative through, for a later
  // Check.
  std::optional<size_t> Index(size_t limit, bool optional = true) {
    const auto index = m_in.Read<int32_t>();
    if (index == kNone && optional) return std::nullopt;
    if (index < 0 || std::cmp_greater_equal(index, limit)) Fail("index {} is outside 0 to {}", index, limit);
    return index;
  }

  static void Check(std::optional<size_t> index, size_t limit) {
    if (index && *index >= limit) Fail("index {} is outside 0 to {}", *index, limit);
  }

  void ReadGeometry(ModelData::Geometry& geometry) {
    geometry.vertices = Array<Vertex>();
    geometry.indices = Array<uint32_t>();
    geometry.parts = Array<SubMesh>();
    geometry.surfaces.resize(Count(4));
    for (auto& surface : geometry.surfaces) surface = Index(SIZE_MAX);
    geometry.skin = Array<VertexSkin>();
    geometry.searchTree = Array<uint8_t>();

    const size_t vertexCount = geometry.vertices.size();
    for (const uint32_t index : geometry.indices) {
      if (index >= vertexCount) Fail("a triangle uses vertex {} of {}", index, vertexCount);
    }
    if (geometry.surfaces.size() != geometry.parts.size()) Fail("a mesh's parts and surfaces do not match");
    for (const SubMesh& part : geometry.parts) {
      // Compared by subtraction, as the sum of two large values could wrap round and pass. The
      // first test keeps the difference from falling below zero. Of 12 indices, a part at 6 with 6
      // passes, and one at 9 with 6 fails, since only 3 are left.
      if (part.firstIndex > geometry.indices.size() || part.indexCount > geometry.indices.size() - part.firstIndex) {
        Fail("a part lies outside its mesh's triangles");
      }
    }
    if (!geometry.skin.empty() && geometry.skin.size() != vertexCount) Fail("a mesh's skin does not match it");
    for (const VertexSkin& skin : geometry.skin) {
      for (const uint8_t bone : skin.bones) {
        if (bone >= Mesh::kMaxBones) Fail("a mesh uses more than {} bones", Mesh::kMaxBones);
      }
    }
  }

  void ReadNode(size_t place, ModelData::Item& node) {
    node.name = Text();
    // The limit is the node's own place: node 0 can only be without a parent, and node 2 may name
    // 0 or 1. This rules out cycles and lets the tree be built in one pass.
    node.parent = Index(place);  // comes earlier
    node.position = Floats<3>();
    const Vec4 rotation = Floats<4>();
    // The first of the four floats is w, so the vector's x holds it and goes first here.
    node.rotation = Quat(rotation.x, rotation.y, rotation.z, rotation.w);
    node.scale = Floats<3>();
    node.geometry = Index(SIZE_MAX);
    node.skin = Index(SIZE_MAX);
  }

  void ReadClip(ModelData::Clip& clip) {
    clip.name = Text();
    clip.length = m_in.Read<float>();
    clip.loops = Flag();
    // A track takes 1 byte for its property, 16 for the rest value, 1 for the flag and 4 for the
    // count of keys, which leaves 1 of the 23 for its name.
    clip.tracks.resize(Count(23));
    for (Track& track : clip.tracks) {
      track.bone = Text();
      const auto property = m_in.Read<uint8_t>();
      // Checked before the cast, so that no value beyond Scale gets into the enum.
      if (property > static_cast<uint8_t>(BoneProperty::Scale)) Fail("a track's property is unknown");
      track.property = static_cast<BoneProperty>(property);
      track.rest = Floats<4>();
      track.stepped = Flag();
      track.keys = Array<Track::Key>();
      if (track.keys.empty()) Fail("a track has no keys");
      for (size_t i = 1; i < track.keys.size(); ++i) {
        // Written as a negated "less than" so that a time that is not a number fails too. Equal
        // times also fail: 0, 0.5, 0.5 is refused.
        if (!(track.keys[i - 1].time < track.keys[i].time)) Fail("the keys of \"{}\" are out of order", track.bone);
      }
    }
  }

  ByteReader m_in;
  ModelData m_model;
};

}  // namespace

// Writing and reading must pass the same stretch of bytes, or every form would seem to be made
// from another glTF.
uint64_t StampOf(ByteSpan source) { return QuickDigest(source); }

std::vector<uint8_t> Write(const ModelData& model, uint64_t sourceStamp) {
  Writer body;
  body.Model(model);
  const std::vector<uint8_t> bytes = body.Take();
  ByteWriter form;
  form.Write<uint32_t>(kMark);
  form.Write<uint32_t>(kVersion);
  form.Write<uint32_t>(kLayout);
  form.Write<uint64_t>(sourceStamp);
  form.Write<uint64_t>(QuickDigest(bytes));
  // This is the size before padding, which tells the reader where the body ends.
  form.Write<uint32_t>(static_cast<uint32_t>(bytes.size()));
  form.WriteBytes(bytes);
  std::vector<uint8_t> whole = form.Take();
  // The header takes 32 bytes, so a body of 10 gives 42, which is filled up with two zeros to 44.
  whole.resize((whole.size() + 3) / 4 * 4);  // a chunk of the file ends at a whole word
  return whole;
}

ModelData Read(ByteSpan form, uint64_t sourceStamp) {
  ByteReader header(form);
  try {
    if (header.Read<uint32_t>() != kMark) throw Refusal{"damaged"};
    // Checked before anything further is read, as the rest of the header may differ in another
    // version.
    if (header.Read<uint32_t>() != kVersion || header.Read<uint32_t>() != kLayout) throw Refusal{"of another version"};
    const auto stamp = header.Read<uint64_t>();
    const auto digest = header.Read<uint64_t>();
    const ByteSpan body = header.ReadBytes(header.Read<uint32_t>());
    // Up to three bytes of padding may follow the body; four or more cannot come from Write.
    if (header.Remaining() >= 4 || QuickDigest(body) != digest) throw Refusal{"damaged"};
    if (stamp != sourceStamp) throw Refusal{"made from another glTF"};
    return Reader(body).Model();
  } catch (const Fault&) {
    // Fields that are cut short or fail a check raise a Fault, which becomes a Refusal here. The
    // refusals thrown above pass by this handler with their own reasons.
    throw Refusal{"damaged"};
  }
}

}  // namespace kelm::PreparedModel
