/*
 * Swaps the shader of layered terrain when the phone reports few texture units. init counts the
 * units and asks for the two replacement shaders; checkShader then compares a terrain's shader by
 * name and replaces it.
 */
#include "world/presentation/scenery/TerShaderSelector.h"

#include "base/Fault.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Renderer.h"
#include "world/presentation/screen/UtilityAssets.h"

namespace kelm {

constexpr int kFewTextureUnits = 10;
constexpr char kGraphicsClass[] = "android.opengl.GLES20";

void TerShaderSelector::init() {
  textureUnits = NativeBridge::IsAvailable() ? get_tex_units() : 0;
  UtilityAssets::Load("Util/Terrain6TwoPass", [](const Ptr<Asset>& asset) { terrain6TwoPass = As<Shader>(asset); });
  UtilityAssets::Load("Util/Terrain8TwoPass", [](const Ptr<Asset>& asset) { terrain8TwoPass = As<Shader>(asset); });
}

int TerShaderSelector::get_tex_units() {
  int units = 0;
  Guarded("Counting texture units", [&] {
    // The Java call writes its answer into a buffer, here with room for one number, which is then
    // read back at index 0. OpenGL answers only on a thread with a current context.
    const auto buffer = NativeBridge::Call<std::string>("java.nio.IntBuffer", "allocate", {int64_t{1}});
    const NativeValue query = NativeBridge::Call(kGraphicsClass, "GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS");
    NativeBridge::Call(kGraphicsClass, "glGetIntegerv", {query, buffer});
    units = NativeBridge::Call<int64_t>(buffer, "get", {int64_t{0}});
  });
  return units;
}

void TerShaderSelector::checkShader(const Ref<Node>& terrain) {
  // Both -1, before init, and 0, for an unknown count, fail the test, so only 1 to 10 units lead
  // to a swap.
  if (!terrain6TwoPass || textureUnits < 1 || textureUnits > kFewTextureUnits || terrain->ChildCount() == 0) return;
  const Ref<Renderer> renderer = terrain->Child(0)->GetComponent<Renderer>();
  const Ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
  if (!material) return;
  const std::string name = material->GetShader()->DeclaredName();
  if (name == "KELM/Terrain6") material->SetShader(terrain6TwoPass);
  if (name == "KELM/Terrain8" && terrain8TwoPass) material->SetShader(terrain8TwoPass);
}

}  // namespace kelm
