/*
 * Builds a figure of textured quads on a tree of nodes from two registered texts. ReadData turns
 * the skeleton into a flat list of bones, a list of pictures and a controller for the clips, while
 * RegisterAtlas reads the picture regions. Build joins the two by region name and makes the tree:
 * root, a frame that carries the scale, then the bones. It also puts on the root the Animator that
 * PlayOnce depends on.
 */
#include "engine/animation/FlatSkeleton.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"
#include "engine/scene/XmlElement.h"

namespace kelm {

COMPONENT(FlatSkeleton, Component);

namespace {

// Bounds the recursion of ReadBone; outermost bones have depth 0.
constexpr int kMaxBoneDepth = 64;
constexpr float kDepthStep = 0.001f;  // each picture is this much nearer than the one before

struct Bone {
  std::string name;
  std::optional<size_t> parent;
  Vec3 position;
  Quat rotation;
};

struct Picture {
  std::string region;
  size_t bone;
  Vec2 center;
};

struct Data {
  float scale;
  std::vector<Bone> bones;
  std::vector<Picture> pictures;
  Ptr<AnimatorController> controller;
};

struct Atlas {
  std::map<std::string, Rect> regions;
  Vec2 size;
  Ptr<Material> material;
};

std::map<std::string, Data> registeredData;
std::map<std::string, Atlas> registeredAtlases;

void ReadBone(const XmlElement& element, std::optional<size_t> parent, int depth, Data& data) {
  if (element.Name() != "bone" || depth > kMaxBoneDepth) element.Fail("<{}> does not belong here", element.Name());
  // The bone is added ahead of its children, so a parent's index is always below the child's, and
  // Build can make the nodes in one pass. A body that holds an arm, with a separate leg after it,
  // gives body 0, arm 1 with parent 0, and leg 2.
  const size_t bone = data.bones.size();
  data.bones.emplace_back(element.Get<std::string>("name"), parent, element.Get("at", kZero),
                          AngleAxis(element.Get("rotate", 0.0f), kForward));
  for (const XmlElement& child : element.Children()) {
    if (child.Name() == "picture") {
      data.pictures.emplace_back(child.Get<std::string>("name"), bone, child.Get("at", Vec2(0)));
    } else {
      ReadBone(child, bone, depth + 1, data);
    }
  }
}

// A clip that plays once, and whose bones rest as the skeleton has them.
Ptr<AnimationClip> ReadClip(const XmlElement& element, const Data& data) {
  const auto clip = AnimationClip::Read(element);
  std::vector<Track> tracks = clip->Tracks();
  for (Track& track : tracks) {
    const auto bone = std::ranges::find(data.bones, track.bone, &Bone::name);
    if (bone == data.bones.end()) element.Fail("there is no bone \"{}\"", track.bone);
    // A channel without a track in the playing clip then falls back to the pose that Build gives
    // the bone, also with a scale of one.
    track.rest = RestValue(track.property, bone->position, bone->rotation, kOne);
  }
  return New<AnimationClip>(clip->Name(), clip->Length(), false, std::move(tracks));
}

Data ReadData(const XmlElement& root, float scale) {
  Data data{scale};
  AnimatorController::ClipList clips{New<AnimationClip>("", 0, false)};  // the controller starts in this: at rest
  for (const XmlElement& element : root.Children()) {
    if (element.Name() == "clip") {
      // A clip is checked against the bones read so far, so it must follow those it moves.
      clips.Add(ReadClip(element, data));
    } else {
      ReadBone(element, std::nullopt, 0, data);
    }
  }
  data.controller = AnimatorController::OfClips(clips);
  return data;
}

void AddPicture(const Ref<Node>& bone, const Picture& picture, const Atlas& atlas, float z) {
  const Rect region = atlas.regions.at(picture.region);
  std::vector<Vertex> corners;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Shifting by 0.5 centers the quad: a 64 by 96 region around (0, 30) reaches from (-32, -18)
    // to (32, 78).
    corners.push_back({.position = Vec3(picture.center + (corner - 0.5f) * region.Size(), z),
                       .uv = (region.Min() + corner * region.Size()) / atlas.size});
  }
  const auto mesh = New<Mesh>();
  mesh->SetQuads(corners);
  const auto renderer = bone->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh);
  renderer->SetMaterial(atlas.material);
}

}  // namespace

void FlatSkeleton::RegisterData(const std::string& name, std::string xml, float scale) {
  // Needed because emplace leaves an existing entry as it is.
  registeredData.erase(name);
  Guarded("skeleton", [&] { registeredData.emplace(name, ReadData(XmlElement::Parse(std::move(xml), name), scale)); });
}

void FlatSkeleton::RegisterAtlas(const std::string& name, std::string xml, const Texture& texture,
                                 Ptr<Material> material) {
  registeredAtlases.erase(name);
  Guarded("skeleton atlas", [&] {
    Atlas atlas{.size = texture.WholeRect().Size(), .material = std::move(material)};
    for (const XmlElement& region : XmlElement::Parse(std::move(xml), name).Children()) {
      atlas.regions[region.Get<std::string>("name")] = region.Get<Rect>("rect");
    }
    registeredAtlases.emplace(name, std::move(atlas));
  });
}

void FlatSkeleton::ClearRegistered() {
  registeredData.clear();
  registeredAtlases.clear();
}

Ref<FlatSkeleton> FlatSkeleton::Build(const std::string& name, const Ref<Node>& parent) {
  if (!registeredData.contains(name) || !registeredAtlases.contains(name)) return nullptr;
  const Data& data = registeredData.at(name);
  const Atlas& atlas = registeredAtlases.at(name);
  const auto isInAtlas = [&](const Picture& picture) { return atlas.regions.contains(picture.region); };
  // Checked before any node is made, so a misfit leaves nothing behind, and AddPicture can count
  // on finding its region.
  if (!std::ranges::all_of(data.pictures, isInAtlas)) return nullptr;

  // The data's scale is on a node of its own, since the caller sets the root's.
  const Ref<Node> root = Node::Create(name, parent);
  const Ref<Node> frame = Node::Create({}, root);
  // Depth is not scaled, which keeps the steps between pictures at kDepthStep.
  frame->SetLocalScale({data.scale, data.scale, 1});
  std::vector<Ref<Node>> bones;
  for (const Bone& bone : data.bones) {
    bones.push_back(Node::Create(bone.name, bone.parent ? bones[*bone.parent] : frame));
    bones.back()->SetLocal(bone.position, bone.rotation, kOne);
  }
  float z = 0;
  // One z runs on across all the bones: the first picture gets -0.001, the third -0.003.
  for (const Picture& picture : data.pictures) AddPicture(bones[picture.bone], picture, atlas, z -= kDepthStep);
  root->AddComponent<Animator>()->SetController(data.controller);
  return root->AddComponent<FlatSkeleton>();
}

void FlatSkeleton::PlayOnce(std::string_view clip) { GetComponent<Animator>()->Play(clip, 0, 0); }

Ref<Node> FlatSkeleton::FindBone(std::string_view name) const {
  // Child 0 is the frame. Starting there keeps the root, which bears the skeleton's name, from
  // being taken for a bone.
  return name.empty() ? nullptr : GetNode()->Child(0)->FindInTree(name);
}

}  // namespace kelm
