/*
 * Builds a skeleton under its node from three assets: it registers the data and the atlas under
 * aniname, has FlatSkeleton build from that name, and plays stateName. All instances share one
 * count, and the registrations are cleared when tryDestroy finds that count at zero.
 */
#include "ui/framework/pictures/DbAnimator.h"

#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/animation/FlatSkeleton.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"

namespace kelm {

namespace {

constexpr float kDataScale = 0.01f;
constexpr std::string_view kShader = "KELM/UI/ProgressBar";

std::string NameOf(const Ptr<Asset>& asset) { return asset ? asset->Name() : ""; }

}  // namespace

COMPONENT(DbAnimator, Component, FIELDS(aniname, stateName, skeData, altas, altasText));

void DbAnimator::OnCreated() {
  // Counted before building, because buildData calls tryDestroy, which would clear the
  // registrations of a count still at zero.
  ++size;
  buildData();
}

void DbAnimator::OnDestroyed() {
  // Lowered first, so that the last instance to go finds zero and clears the registrations.
  --size;
  tryDestroy();
}

void DbAnimator::buildData(bool chk) {
  if (chk && _armatureComp) return;
  tryDestroy();
  if (!skeData || !altas || !altasText) {
    // The node's children have been destroyed by now, so a rebuild that fails here does not keep
    // the old skeleton.
    Log::Error("db has none data,skeData={0},altas={1},altasData={2}", NameOf(skeData), NameOf(altas),
               NameOf(altasText));
    return;
  }
  // The content need not bring that shader.
  const std::string_view shader = Shader::Find(kShader) ? kShader : StandardShader::kSprite;
  // Data and atlas share one name and must be registered before Build, which is given only that
  // name and the node.
  FlatSkeleton::RegisterData(aniname, skeData->text, kDataScale);
  FlatSkeleton::RegisterAtlas(aniname, altasText->text, *altas, GenerateMaterial(aniname + "_mat", altas, shader));
  _armatureComp = FlatSkeleton::Build(aniname, GetNode());
  if (!_armatureComp) {
    Log::Error("Animation {0} could not be made", aniname);
    return;
  }
  Utility::SetLayer(_armatureComp->GetNode(), Layer::kUI);
  _play(stateName);
}

void DbAnimator::tryDestroy() {
  for (const Ref<Node>& child : GetNode()->Children().Reversed()) child->Destroy();
  if (size == 0) FlatSkeleton::ClearRegistered();
}

bool DbAnimator::hasData() const { return static_cast<bool>(_armatureComp); }

void DbAnimator::play(const std::string& sname) {
  // Kept even when there is no skeleton yet: the next successful buildData plays it, whereas _play
  // alone would drop the request.
  stateName = sname;
  _play(sname);
}

void DbAnimator::_play(const std::string& sname) {
  if (_armatureComp) _armatureComp->PlayOnce(sname);
}

Ref<Node> DbAnimator::getBone(std::string_view name) const {
  return _armatureComp ? _armatureComp->FindBone(name) : nullptr;
}

Ptr<Material> DbAnimator::GenerateMaterial(std::string materialName, Ptr<Texture> texture,
                                           std::string_view shaderName) {
  Ptr<Material> material = Material::Create(shaderName, std::move(texture));
  material->SetName(std::move(materialName));
  return material;
}

}  // namespace kelm
