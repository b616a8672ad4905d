// The decoders of pictures (.png, .jpg), shaders (.shader, see ShaderSource.h), basic meshes (.shape, which holds one
// of the words quad, cube and sphere) and materials (.material):
//
//   <material shader="Lit" _Color="#c0a080" _MainTex="Textures/Bark" _MainTex_ST="4 4 0 0" repeat="_MainTex"/>
//
// `shader` is a standard shader's name or an asset's path. `repeat` lists the textures that tile, `keywords` those
// that are on, and `queue` overrides the shader's. Every other attribute is a value that the shader declares.
#include <charconv>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "base/Fault.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/StandardShaders.h"
#include "engine/render/Texture.h"

namespace kelm {
namespace {

std::vector<std::string> WordsOf(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

// With no screen to draw on, a picture's pixels wait until something reads them, which may be never.
Ptr<Asset> DecodePicture(const AssetFile& file) {
  const Ptr<Texture> texture = Screen::HasGraphics() ? Texture::TryDecode(file.Bytes())
                                                     : Texture::DecodeWhenFirstNeeded(file.Bytes(), file.path);
  if (!texture) Fail("not a PNG or JPEG of at most {} pixels a side", Texture::kMaxSize);
  return texture;
}

Ptr<Asset> DecodeShader(const AssetFile& file) { return Shader::Parse(file.contents, file.path); }

Ptr<Asset> DecodeShape(const AssetFile& file) {
  const std::vector<std::string> words = WordsOf(file.contents);
  const std::string name = words.size() == 1 ? words.front() : "";
  const auto mesh = New<Mesh>();
  if (name == "quad") {
    mesh->SetQuads(Mesh::Quad()->Vertices());
  } else if (name == "cube") {
    mesh->SetQuads(Mesh::Cube()->Vertices());
  } else if (name == "sphere") {
    mesh->SetQuads(Mesh::Sphere()->Vertices());
  } else {
    Fail("a shape is a quad, a cube or a sphere");
  }
  return mesh;
}

// "#rrggbb", "#rrggbbaa", or up to four numbers.
Vec4 ReadVector(std::string_view name, const std::string& text) {
  if (text.starts_with('#')) {
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) Fail("{} is not a colour", name);
    return {color->r, color->g, color->b, color->a};
  }
  const std::vector<std::string> words = WordsOf(text);
  if (words.empty() || words.size() > 4) Fail("{} takes one to four numbers", name);
  Vec4 value{0, 0, 0, 1};
  for (size_t i = 0; i < words.size(); ++i) {
    const char* end = words[i].data() + words[i].size();
    const auto result = std::from_chars(words[i].data(), end, value[static_cast<int>(i)]);
    if (result.ec != std::errc() || result.ptr != end) Fail("{} is not made of numbers", name);
  }
  return value;
}

void ReadValue(Material& material, std::string_view name, const std::string& text) {
  if (!material.HasProperty(name)) Fail("the shader {} has no {}", material.GetShader()->DeclaredName(), name);
  if (material.FindVector(name)) {
    material.SetVector(name, ReadVector(name, text));
  } else {
    material.SetTexture(name, Assets::Load<Texture>(text));
  }
}

void MakeTiling(const Material& material, const std::string& name) {
  const Ptr<Texture> texture = material.GetTexture(name);
  if (!texture) Fail("there is no texture {} to repeat", name);
  texture->SetWrap(TextureWrap::Repeat);
  texture->SetMipmaps(true);
}

Ptr<Asset> DecodeMaterial(const AssetFile& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(file.contents.data(), file.contents.size());
  if (!parsed) Fail("{}", parsed.description());
  const pugi::xml_node root = document.child("material");
  const std::string shaderName = root.attribute("shader").value();
  if (shaderName.empty()) Fail("expected <material shader=...>");
  const Ptr<Shader> shader =
      StandardShaderText(shaderName) ? Shader::Find(shaderName) : Assets::Load<Shader>(shaderName);
  // A shader that failed has been reported, and would refuse every value.
  if (shader == Shader::Placeholder()) return Material::Placeholder();

  const auto material = New<Material>(shader);
  for (const pugi::xml_attribute attribute : root.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "queue") {
      material->SetQueue(attribute.as_int());
    } else if (name == "keywords") {
      for (const std::string& keyword : WordsOf(attribute.value())) material->SetKeyword(keyword, true);
    } else if (name != "shader" && name != "repeat") {
      ReadValue(*material, name, attribute.value());
    }
  }
  for (const std::string& name : WordsOf(root.attribute("repeat").value())) MakeTiling(*material, name);
  return material;
}

const AssetDecoder kPng(".png", &DecodePicture, AssetDecoder::Thread::Any);
const AssetDecoder kJpeg(".jpg", &DecodePicture, AssetDecoder::Thread::Any);
const AssetDecoder kShader(".shader", &DecodeShader);
const AssetDecoder kShape(".shape", &DecodeShape);
const AssetDecoder kMaterial(".material", &DecodeMaterial);

}  // namespace
}  // namespace kelm
