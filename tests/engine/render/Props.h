// A few props for tests of drawing.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "tests/support/Errors.h"
#include "tests/support/Pictures.h"

namespace kelm::props {

// Each call makes a node of its own and turns and moves it before T is added, so T joins a node
// already in place. Callers reach that node through the returned component, as Shape does to scale
// it.
template <class T>
Ref<T> Place(Vec3 position = kZero, Vec3 euler = kZero) {
  const Ref<Node> node = Node::Create("prop");
  node->SetPosition(position);
  node->SetRotation(FromEuler(euler));
  return node->AddComponent<T>();
}

inline Ptr<Material> Tinted(std::string_view shader, Color color) {
  const Ptr<Material> material = Material::Create(shader);
  // The colour goes in under both names, so callers need not know which one a shader reads.
  material->SetColor("_Color", color);
  material->SetColor("_TintColor", color);
  return material;
}

inline Ptr<Material> FromCode(std::string_view text) { return New<Material>(Shader::Parse(text, "test.shader")); }

inline Ref<MeshRenderer> Shape(const Ptr<Mesh>& mesh, const Ptr<Material>& material, Vec3 position, Vec3 size) {
  const auto renderer = Place<MeshRenderer>(position);
  renderer->GetNode()->SetLocalScale(size);
  renderer->SetMesh(mesh);
  renderer->SetMaterial(material);
  return renderer;
}

inline Ref<MeshRenderer> Square(const Ptr<Material>& material, Vec3 centre, float size) {
  return Shape(Mesh::Quad(), material, centre, {size, size, 1});
}

}  // namespace kelm::props

namespace kelm {

// A black screen of 100 by 100 on which world units are pixels.
class FlatStage : public testing::Test {
 protected:
  FlatStage() {
    camera->orthographic = true;
    // Half the view's height: around the camera's y of 50 it spans 0 to 100, one unit to each of
    // the 100 pixels.
    camera->orthographicSize = 50;
    camera->clearFlags = ClearFlags::Color;
  }

  // Takes a new screenshot on each call, so a change made between two calls shows in the second.
  // Here y counts up from the bottom.
  static Color At(int x, int y) { return Graphics::Screenshot()->GetPixel(x, y); }

  // Declared before the camera, so it is made first and destroyed last.
  OffScreen screen{100, 100};
  Ref<Camera> camera = props::Place<Camera>({50, 50, -100});
};

}  // namespace kelm
