/*
 * Compiles and links a shader pair, then lists its active uniforms so that Use can fill them by
 * name. Float uniforms and samplers come from the sources given to Use, while matrices have
 * setters of their own. Those setters write to the current program, so Use has to come before
 * them.
 */
#include "engine/render/gpu/GpuProgram.h"

#include <GLES3/gl3.h>

#include <array>

#include "base/Fault.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/GpuTexture.h"

namespace kelm {
namespace {

using Message = std::array<char, 1024>;

// The first complaint is the cause; the rest mostly follow from it.
std::string FirstLine(const Message& message) {
  // The text ends at the first zero character. If it has no line break, `find` returns npos and
  // the whole text is kept.
  const std::string text(message.data());
  return text.substr(0, text.find('\n'));
}

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  // Attaching before the check means that a failed stage, too, is freed when the constructor
  // deletes the program.
  glAttachShader(program, stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
  glDeleteShader(stage);  // goes with the program
  if (!compiled) ThrowFault(FirstLine(message));
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  ThrowFault(FirstLine(message));
}

// Gives 1 to 4 for float types, as GL_FLOAT_VEC3 at index 2 gives 3. Any other type, such as a
// matrix, gives 0, and ListUniforms leaves it out.
int ComponentsOf(GLenum type) {
  constexpr std::array<GLenum, 4> kFloatTypes{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
  for (size_t i = 0; i < kFloatTypes.size(); ++i) {
    if (kFloatTypes[i] == type) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The order of `sources` is their priority: the first that knows the name wins, and null ones are
// passed over.
Vec4 VectorFrom(std::initializer_list<const ShaderValues*> sources, ShaderName name) {
  for (const ShaderValues* source : sources) {
    if (const Vec4* value = source ? source->FindVector(name) : nullptr) return *value;
  }
  return Vec4(0);
}

Texture& TextureFrom(std::initializer_list<const ShaderValues*> sources, ShaderName name) {
  for (const ShaderValues* source : sources) {
    if (Texture* texture = source ? source->FindTexture(name) : nullptr) return *texture;
  }
  return *Texture::White();
}

}  // namespace

GpuProgram::GpuProgram(const std::string& vertex, const std::string& fragment) : m_handle(glCreateProgram()) {
  // A constructor that throws gets no destructor call, so the program has to be deleted here.
  try {
    AttachStage(m_handle, GL_VERTEX_SHADER, vertex);
    AttachStage(m_handle, GL_FRAGMENT_SHADER, fragment);
    Link(m_handle);
  } catch (...) {
    glDeleteProgram(m_handle);
    throw;
  }
  // A location is -1 if the linked program does not use that uniform.
  m_viewProjection = glGetUniformLocation(m_handle, "u_viewProjection");
  m_shadow = glGetUniformLocation(m_handle, "u_toShadowMap");
  m_projector = glGetUniformLocation(m_handle, "u_toProjector");
  m_transforms = glGetUniformLocation(m_handle, "u_transforms");
  ListUniforms();
}

GpuProgram::~GpuProgram() {
  if (IsAlive()) glDeleteProgram(m_handle);
}

void GpuProgram::ListUniforms() {
  // The glUniform1i below writes to the current program, so this one must be current.
  glUseProgram(m_handle);
  GLint count = 0;
  glGetProgramiv(m_handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(m_handle, i, name.size(), nullptr, &length, &type, name.data());
    const GLint location = glGetUniformLocation(m_handle, name.data());
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
      // A sampler's texture unit is its index in the list: the first reads unit 0, the second unit
      // 1. The program keeps this setting, so Use has only to bind textures in the same order.
      glUniform1i(location, static_cast<GLint>(m_samplers.size()));
      m_samplers.emplace_back(name.data());
    } else if (const int components = ComponentsOf(type)) {
      m_uniforms.push_back({name.data(), location, components});
    }
  }
}

void GpuProgram::Use(std::initializer_list<const ShaderValues*> sources) {
  glUseProgram(m_handle);
  for (Uniform& uniform : m_uniforms) Write(uniform, VectorFrom(sources, uniform.name));
  for (size_t unit = 0; unit < m_samplers.size(); ++unit) {
    TextureFrom(sources, m_samplers[unit]).Gpu().Bind(static_cast<int>(unit));
  }
}

void GpuProgram::Write(Uniform& uniform, Vec4 value) {
  // Linking sets uniforms to zero, and `current` starts at zero too, so the two agree from the
  // outset and an unchanged value costs no call.
  if (value == uniform.current) return;
  uniform.current = value;
  constexpr std::array kWriters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  // The count of components picks the writer, and that takes only as many floats from `value`:
  // with 2 components, glUniform2fv reads x and y. ListUniforms stores no count of 0, so the index
  // stays within 0 to 3.
  kWriters[uniform.components - 1](uniform.location, 1, &value.x);
}

void GpuProgram::SetMatrices(const Mat4& viewProjection, const Mat4& shadow, const Mat4& projector) const {
  glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &viewProjection[0].x);
  if (m_shadow >= 0) glUniformMatrix4fv(m_shadow, 1, GL_FALSE, &shadow[0].x);
  if (m_projector >= 0) glUniformMatrix4fv(m_projector, 1, GL_FALSE, &projector[0].x);
}

void GpuProgram::SetTransforms(std::span<const Mat4> transforms) const {
  // `transforms` must not be empty, since its first element is read even for a count of 0.
  glUniformMatrix4fv(m_transforms, transforms.size(), GL_FALSE, &transforms.front()[0].x);
}

}  // namespace kelm
