/*
 * Registers shaders by the name they declare and compiles their passes on demand. Find looks among
 * the shaders already read, then among the built-in texts, which go through Parse like any other.
 * Parse only takes the text apart; the GLSL is compiled when Program first meets a combination of
 * pass, keywords and features, and the result is kept in m_programs for the next draw.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include "base/Fault.h"
#include "engine/render/StandardShaders.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/render/gpu/ShaderPrelude.h"

namespace kelm {
namespace {

// Shaders are few and small, and costly to compile: once read, one stays.
std::map<std::string, Ptr<Shader>, std::less<>>& Known() {
  static std::map<std::string, Ptr<Shader>, std::less<>> shaders;
  return shaders;
}

}  // namespace

Shader::Shader(ShaderSource source, std::string fileName)
    : m_source(std::move(source)), m_fileName(std::move(fileName)) {}

Shader::~Shader() = default;

Ptr<Shader> Shader::Parse(std::string_view text, const std::string& fileName) {
  const auto shader = New<Shader>(ShaderSource::Parse(text), fileName);
  // A later shader that declares the same name replaces the earlier one for Find; whoever holds
  // the earlier one keeps it.
  Known()[shader->DeclaredName()] = shader;
  return shader;
}

Ptr<Shader> Shader::Placeholder() { return Find(StandardShader::kPlaceholder); }

Ptr<Shader> Shader::Find(std::string_view name) {
  if (const auto known = Known().find(name); known != Known().end()) return known->second;
  if (const auto text = StandardShaderText(name)) return Parse(*text, std::string(name));
  return {};
}

// One faulty variant switches off the whole shader: after the first Fault, m_broken makes each
// later call return null without compiling again.
GpuProgram* Shader::Program(int pass, const ShaderValues& values, uint32_t features) {
  if (m_broken) return nullptr;
  const uint32_t keywords = KeywordsOn(values);
  std::unique_ptr<GpuProgram>& program = m_programs[{pass, keywords, features}];
  try {
    if (!IsUsable(program)) program = Compile(pass, keywords, features);
    return program.get();
  } catch (const Fault& error) {
    LogError("Broken shader {}: {}", m_fileName, error.what());
    m_broken = true;
    return nullptr;
  }
}

// Bit i stands for the i-th declared keyword: with ICE_ON and ACTOR_UI declared and only ACTOR_UI
// on, the result is 2.
uint32_t Shader::KeywordsOn(const ShaderValues& values) const {
  uint32_t bits = 0;
  for (size_t i = 0; i < m_source.keywords.size(); ++i) {
    const ShaderName keyword = m_source.keywords[i];
    if (values.IsKeywordOn(keyword) || ShaderValues::Global().IsKeywordOn(keyword)) bits |= 1u << i;
  }
  return bits;
}

std::unique_ptr<GpuProgram> Shader::Compile(int pass, uint32_t keywords, uint32_t features) const {
  std::string defines = ShaderPrelude::FeatureDefines(features);
  for (size_t i = 0; i < m_source.keywords.size(); ++i) {
    if (keywords >> i & 1) defines += fmt::format("#define {}\n", m_source.keywords[i].Text());
  }
  const ShaderPass& code = m_source.passes.at(pass);
  return std::make_unique<GpuProgram>(ShaderPrelude::VertexStage(m_source, code, defines),
                                      ShaderPrelude::FragmentStage(m_source, code, defines));
}

}  // namespace kelm
