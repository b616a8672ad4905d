#include "world/presentation/model/BodyColours.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

namespace kelm {

// Remembers, on a dressed body, the mesh of its model, so that a figure dressed before, as a pooled one, is dressed
// anew from that.
class BodyDress : public Component {
 public:
  Ptr<Mesh> model;
};

COMPONENT(BodyDress, Component);

namespace BodyColours {
namespace {

// Clothes of a calm theme, each far from the others.
constexpr std::array<Color32, 8> kClothes{{
    {63, 111, 168},
    {168, 67, 58},
    {95, 138, 74},
    {138, 95, 160},
    {194, 138, 58},
    {58, 138, 138},
    {122, 74, 48},
    {90, 95, 112},
}};

// A colour's kind: its channels against the brightest, in tenths. Shades of one colour are of one kind.
using Kind = std::array<int, 3>;

int Brightest(Color32 colour) { return std::max({colour.r, colour.g, colour.b}); }

std::optional<Kind> KindOf(Color32 colour) {
  const int brightest = Brightest(colour);
  const int darkest = std::min({colour.r, colour.g, colour.b});
  constexpr int kTooDark = 40;
  // Greys, steel and the like read as no colour, and stay.
  if (brightest < kTooDark || (brightest - darkest) * 5 < brightest) return std::nullopt;
  const auto tenths = [&](uint8_t channel) { return (channel * 10 + brightest / 2) / brightest; };
  return Kind{tenths(colour.r), tenths(colour.g), tenths(colour.b)};
}

// Skin keeps its colour whatever the clothes.
bool IsSkin(const Kind& kind) {
  constexpr Color32 kSkin{240, 195, 160};
  return kind == KindOf(kSkin);
}

Ptr<Mesh> Dressed(const Mesh& mesh, uint32_t variant) {
  std::map<Kind, int> counts;
  for (const Vertex& vertex : mesh.Vertices()) {
    if (const auto kind = KindOf(vertex.color); kind && !IsSkin(*kind)) ++counts[*kind];
  }
  if (counts.empty()) return nullptr;
  const Kind main = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
  int brightest = 1;
  for (const Vertex& vertex : mesh.Vertices()) {
    if (KindOf(vertex.color) == main) brightest = std::max(brightest, Brightest(vertex.color));
  }
  const Color32 cloth = kClothes[variant % kClothes.size()];
  std::vector<Vertex> vertices(mesh.Vertices().begin(), mesh.Vertices().end());
  for (Vertex& vertex : vertices) {
    if (KindOf(vertex.color) != main) continue;
    const int shade = Brightest(vertex.color);
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>(channel * shade / brightest); };
    vertex.color = {scaled(cloth.r), scaled(cloth.g), scaled(cloth.b), vertex.color.a};
  }
  auto dressed = New<Mesh>();
  dressed->SetGeometry(std::move(vertices), {mesh.Indices().begin(), mesh.Indices().end()},
                       {mesh.Parts().begin(), mesh.Parts().end()});
  if (!mesh.Skin().empty()) {
    dressed->SetSkin({mesh.Skin().begin(), mesh.Skin().end()}, {mesh.BindPoses().begin(), mesh.BindPoses().end()});
  }
  return dressed;
}

uint32_t Mixed(uint32_t variant) {
  // Neighbouring ids, as a town's people have, land on different clothes.
  return variant == 0 ? 0 : (variant * 2654435761u >> 16) + 1;
}

}  // namespace

std::span<const Color32> Clothes() { return kClothes; }

void Apply(Node& figure, uint32_t variant) {
  const uint32_t mixed = Mixed(variant);
  for (const Ref<SkinnedMeshRenderer>& body : figure.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    const Ref<BodyDress> dress = body->GetComponent<BodyDress>();
    const Ptr<Mesh> model = dress ? dress->model : body->GetMesh();
    if (!model || model->IsEmpty()) continue;
    if (mixed == 0) {
      if (dress) body->SetMesh(model);
      continue;
    }
    const Ptr<Mesh> dressed = Dressed(*model, mixed % kClothes.size());
    if (!dressed) continue;
    body->GetNode()->GetOrAddComponent<BodyDress>()->model = model;
    body->SetMesh(dressed);
  }
}

}  // namespace BodyColours
}  // namespace kelm
