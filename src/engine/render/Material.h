// A shader with the values it draws with. Renderers that share one material can be drawn together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ptr.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Asset.h"

namespace kelm {

// Values are set and read through ShaderValues; they start as the shader's defaults and survive a change of shader.
class Material : public Asset, public ShaderValues {
 public:
  // No shader means the placeholder.
  explicit Material(Ptr<Shader> shader);

  // `shaderName` is usually one of StandardShader. An unknown name is logged and draws as the placeholder.
  static Ptr<Material> Create(std::string_view shaderName, Ptr<Texture> mainTexture = {});
  // The shared lit material that shows vertex colours.
  static const Ptr<Material>& Default();
  static Ptr<Material> Placeholder();
  Ptr<Material> Copy() const;

  const Ptr<Shader>& GetShader() const { return m_shader; }
  void SetShader(Ptr<Shader> shader);
  // Whether the shader declares the value.
  bool HasProperty(ShaderName name) const;

  Ptr<Texture> MainTexture() const;
  void SetMainTexture(Ptr<Texture> texture);
  Vec2 TextureScale(std::string_view texture = kMainTexture) const;
  Vec2 TextureOffset(std::string_view texture = kMainTexture) const;
  void SetTextureScale(Vec2 scale, std::string_view texture = kMainTexture);
  void SetTextureOffset(Vec2 offset, std::string_view texture = kMainTexture);

  // The shader's queue, unless one was set here.
  int Queue() const;
  void SetQueue(int queue);

  static constexpr std::string_view kMainTexture = "_MainTex";

 private:
  Vec4 TextureTransform(std::string_view texture) const;

  Ptr<Shader> m_shader;
  std::optional<int> m_queue;
};

}  // namespace kelm
