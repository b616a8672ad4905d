/*
 * Turns a ".glb" file into a template that can be instantiated, in two stages. DecodeModel first
 * reads the bytes into plain ModelData, and the closure it returns then makes the Model from them.
 * The constructor has TreeBuilder make materials, nodes, meshes and renderers, then applies the
 * template XML to the finished nodes, and turns the clips into assets last. The data is used up on
 * the way: vertex arrays and tracks are moved out of it, so it serves for one model.
 */
#include "engine/model/Model.h"

#include "engine/model/Gltf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriangleTree.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateReader.h"

namespace kelm {
namespace {

// An alpha of 0.99 already gives the transparent shader, and 1 the opaque one. A surface without a
// picture gets no main texture, while a picture that cannot be decoded fails the whole model.
Ptr<Material> MakeMaterial(const ModelData::Surface& surface) {
  const auto material = Material::Create(surface.color.a < 1 ? StandardShader::kLitTransparent : StandardShader::kLit);
  material->SetName(surface.name);
  material->SetColor("_Color", surface.color);
  if (!surface.picture.empty()) {
    const auto texture = Texture::TryDecode(surface.picture);
    if (!texture) Fail("the picture of material \"{}\" is broken", surface.name);
    texture->SetWrap(TextureWrap::Repeat);
    material->SetMainTexture(texture);
  }
  return material;
}

// Puts the model's nodes below a root, and their renderers on them. The geometry moves into the meshes, since
// copying it cost the main thread more than all the rest of the building.
class TreeBuilder {
 public:
  // Both arguments are kept by reference and must outlive the builder. The meshes start as one
  // null pointer for each geometry and are made when a node first needs them.
  TreeBuilder(ModelData& data, std::vector<std::shared_ptr<TriangleTree>>& searchTrees)
      : m_data(data), m_meshes(data.geometries.size()), m_searchTrees(searchTrees) {
    for (const auto& surface : data.surfaces) m_materials.push_back(MakeMaterial(surface));
  }

  void Build(const Ref<Node>& root) {
    // A parent comes earlier in the list, so its node exists by the time a child asks for it.
    // Nodes are pushed in the data's order, which lets an index into the data serve for m_nodes
    // too.
    for (const auto& item : m_data.nodes) {
      m_nodes.push_back(Node::Create(item.name, item.parent ? m_nodes[*item.parent] : root));
      m_nodes.back()->SetLocal(item.position, item.rotation, item.scale);
    }
    // This needs a pass of its own, since a skin may name bones that come later in the list than
    // the node it is on.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
      if (m_data.nodes[i].geometry) AddRenderer(m_data.nodes[i], *m_nodes[i]);
    }
  }

 private:
  void AddRenderer(const ModelData::Item& item, Node& node) {
    auto& geometry = m_data.geometries[*item.geometry];
    Ptr<Mesh>& mesh = m_meshes[*item.geometry];
    // Several nodes may share a geometry. The first one moves its arrays into the mesh and gives
    // the mesh its name; the later ones must take that mesh, as the arrays are gone. Surfaces and
    // skin are not moved, because each node reads them again.
    if (!mesh) {
      mesh = New<Mesh>();
      mesh->SetName(item.name);
      mesh->SetGeometry(std::move(geometry.vertices), std::move(geometry.indices), std::move(geometry.parts));
      // The tree is checked against the mesh's triangles, so the geometry has to be set before.
      // The register of trees holds weak pointers only, and m_searchTrees keeps this one alive
      // until a collider asks for it. A refused tree is left out.
      if (!geometry.searchTree.empty()) {
        if (auto tree = TriangleTree::FromPrepared(mesh, geometry.searchTree)) m_searchTrees.push_back(std::move(tree));
      }
    }
    List<Ptr<Material>> materials;
    for (const auto surface : geometry.surfaces) materials.Add(surface ? m_materials[*surface] : Material::Default());

    // Skinned drawing needs both the node's skin and the bone weights of the vertices. With just
    // one of them the mesh is drawn rigid.
    if (item.skin && !geometry.skin.empty()) {
      const auto& skin = m_data.skins[*item.skin];
      mesh->SetSkin(geometry.skin, skin.bindPoses);
      List<Ref<Node>> bones;
      for (const size_t bone : skin.bones) bones.Add(m_nodes[bone]);
      AddDrawing<SkinnedMeshRenderer>(node, mesh, materials)->SetBones(bones);
    } else {
      AddDrawing<MeshRenderer>(node, mesh, materials);
    }
  }

  template <class Drawing>
  static Ref<Drawing> AddDrawing(Node& node, const Ptr<Mesh>& mesh, const List<Ptr<Material>>& materials) {
    const Ref<Drawing> renderer = node.AddComponent<Drawing>();
    renderer->SetMesh(mesh);
    renderer->SetMaterials(materials);
    return renderer;
  }

  ModelData& m_data;
  std::vector<Ptr<Mesh>> m_meshes;
  std::vector<Ptr<Material>> m_materials;
  std::vector<Ref<Node>> m_nodes;
  std::vector<std::shared_ptr<TriangleTree>>& m_searchTrees;
};

AssetDecoder::Rest DecodeModel(const AssetFile& file) {
  // The file is read here, and nodes are made only when the closure runs. It is mutable so that
  // the data can be moved out instead of copied, so it is good for one call.
  return [data = Gltf::Load(file.contents, file.path), path = file.path]() mutable {
    return New<Model>(std::move(data), path);
  };
}

const AssetDecoder kDecoder(".glb", &DecodeModel);

}  // namespace

Model::Model(ModelData data, const std::string& fileName)
    : Template(Scene::Inert().CreateRoot(std::filesystem::path(fileName).stem())) {
  TreeBuilder(data, m_searchTrees).Build(Root());
  if (!data.templateXml.empty()) ReadTemplate(data.templateXml, fileName, Root());
  for (auto& clip : data.clips)
    m_clips.Add(New<AnimationClip>(clip.name, clip.length, clip.loops, std::move(clip.tracks)));
}

// Empty data gives a bare root. The collider's centre is the box's position, half a unit up, so
// with its default size of 1 it reaches from height 0 to 1.
Ptr<Model> Model::Placeholder() {
  const auto model = New<Model>(ModelData(), "Placeholder");
  const Ref<Node> box = Node::Create("box", model->Root());
  box->SetLocalY(0.5f);
  const auto renderer = box->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Cube());
  renderer->SetMaterial(Material::Create(StandardShader::kPlaceholder));
  model->Root()->AddComponent<BoxCollider>()->center = box->LocalPosition();
  return model;
}

// Meshes are searched before clips, so a clip that shares its name with a drawn node is not found.
Ptr<Asset> Model::FindPart(std::string_view name) const {
  for (const Ref<Renderer>& renderer : Root()->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    if (renderer->OwnNode().Name() != name) continue;
    if (const auto rigid = As<MeshRenderer>(renderer)) return rigid->GetMesh();
    if (const auto skinned = As<SkinnedMeshRenderer>(renderer)) return skinned->GetMesh();
  }
  return m_clips.Find([&](const Ptr<AnimationClip>& clip) { return clip->Name() == name; });
}

}  // namespace kelm
