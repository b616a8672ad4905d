/*
 * Pairs a shader with the values it draws with. SetShader swaps a null shader for the placeholder,
 * so the other methods use m_shader without a check. A texture's scale and offset share one
 * vector, named after the texture, so each setter reads the other half back and writes both.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "base/Fault.h"
#include "engine/render/Texture.h"

namespace kelm {
namespace {

// "_MainTex" gives "_MainTex_ST", which holds the scale in x and y and the offset in z and w.
ShaderName TransformOf(std::string_view texture) { return fmt::format("{}_ST", texture); }

}  // namespace

Material::Material(Ptr<Shader> shader) { SetShader(std::move(shader)); }

Ptr<Material> Material::Create(std::string_view shaderName, Ptr<Texture> mainTexture) {
  Ptr<Shader> shader = Shader::Find(shaderName);
  if (!shader) LogError("There is no shader named {}", shaderName);
  // A null shader is passed on all the same, since the constructor turns it into the placeholder.
  const auto material = New<Material>(std::move(shader));
  material->SetMainTexture(std::move(mainTexture));
  return material;
}

const Ptr<Material>& Material::Default() {
  static const Ptr<Material> material = Create(StandardShader::kLit);
  return material;
}

Ptr<Material> Material::Placeholder() { return New<Material>(Shader::Placeholder()); }

Ptr<Material> Material::Copy() const {
  const auto copy = New<Material>(m_shader);
  // Assigns the ShaderValues part alone, over the defaults that the constructor has just filled
  // in.
  static_cast<ShaderValues&>(*copy) = *this;
  // Copied as an optional, so a copy without a queue of its own still follows its shader's.
  copy->m_queue = m_queue;
  copy->SetName(Name());
  return copy;
}

void Material::SetShader(Ptr<Shader> shader) {
  m_shader = shader ? std::move(shader) : Shader::Placeholder();
  FillFrom(m_shader->Source().defaults);
}

bool Material::HasProperty(ShaderName name) const { return m_shader->Source().defaults.Has(name); }

Ptr<Texture> Material::MainTexture() const { return GetTexture(kMainTexture); }

void Material::SetMainTexture(Ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

Vec2 Material::TextureScale(std::string_view texture) const { return Vec2(TextureTransform(texture)); }

Vec2 Material::TextureOffset(std::string_view texture) const {
  const Vec4 transform = TextureTransform(texture);
  return {transform.z, transform.w};
}

void Material::SetTextureScale(Vec2 scale, std::string_view texture) {
  SetVector(TransformOf(texture), Vec4(scale, TextureOffset(texture)));
}

void Material::SetTextureOffset(Vec2 offset, std::string_view texture) {
  SetVector(TransformOf(texture), Vec4(TextureScale(texture), offset));
}

int Material::Queue() const { return m_queue.value_or(m_shader->Source().queue); }

void Material::SetQueue(int queue) { m_queue = queue; }

Vec4 Material::TextureTransform(std::string_view texture) const {
  const Vec4* transform = FindVector(TransformOf(texture));
  // A texture with no vector counts as unscaled and unmoved, so a first SetTextureOffset of (0.5,
  // 0) stores (1, 1, 0.5, 0).
  return transform ? *transform : Vec4(1, 1, 0, 0);
}

}  // namespace kelm
