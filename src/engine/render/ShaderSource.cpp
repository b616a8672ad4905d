/*
 * Reads the text of a shader line by line into a ShaderSource. A line that starts with "@" goes to
 * ReadDirective, which fills in names, defaults and pass states or, through BeginCode, points
 * m_code at the string that the following plain lines are appended to. Value directives also write
 * the matching GLSL uniform declarations, so the code need not repeat them. Finish then checks
 * what can only be known at the end and adds the texture transform that must exist.
 */
#include "engine/render/ShaderSource.h"

#include <fmt/core.h>
#include <algorithm>

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "base/Fault.h"
#include "engine/render/Texture.h"

namespace kelm {
namespace {

constexpr size_t kMaxKeywords = 32;  // one bit each in the key of a variant

// Cuts `text` up to the first of `separators` off its front.
std::string_view Take(std::string_view& text, std::string_view separators) {
  // With no separator left, find_first_of gives npos and the whole text is taken. The separator
  // itself is dropped as well, but min stops at the end: for a last word of one letter, 1 is
  // removed and not 2.
  const std::string_view taken = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

class Parser {
 public:
  ShaderSource Run(std::string_view text) {
    while (!text.empty()) {
      ++m_lineNumber;
      m_line = Take(text, "\n");
      if (m_line.starts_with('@')) {
        ReadDirective();
      } else if (m_code) {
        m_code->append(m_line).push_back('\n');
      }
    }
    Finish();
    return std::move(m_source);
  }

 private:
  void ReadDirective() {
    // Comes first because @pass may move the passes in memory, which would leave m_code pointing
    // at a string that has gone.
    m_code = nullptr;
    const std::string_view directive = Word();
    // Each reader returns false only for a directive that is not its own, before reading further
    // words, so the next can try it.
    if (!ReadHeading(directive) && !ReadValue(directive) && !ReadPassPart(directive)) {
      Refuse(fmt::format("unknown directive {}", directive));
    }
    if (const std::string_view extra = OptionalWord(); !extra.empty()) Refuse(fmt::format("unexpected \"{}\"", extra));
  }

  bool ReadHeading(std::string_view directive) {
    if (directive == "@name") {
      m_source.name = Word();
    } else if (directive == "@queue") {
      m_source.queue = Queue();
    } else if (directive == "@keywords") {
      for (auto word = OptionalWord(); !word.empty(); word = OptionalWord()) m_source.keywords.emplace_back(word);
      if (m_source.keywords.size() > kMaxKeywords) Refuse("too many keywords");
    } else if (directive == "@common") {
      BeginCode(m_source.common);
    } else {
      return false;
    }
    return true;
  }

  bool ReadValue(std::string_view directive) {
    if (directive == "@float") {
      const std::string_view name = Declare("float", Word());
      m_source.defaults.SetFloat(name, Number<float>(Word()));
    } else if (directive == "@color" || directive == "@vector") {
      const std::string_view name = Declare("vec4", Word());
      Vec4 value;
      for (int i = 0; i < 4; ++i) value[i] = Number<float>(Word());
      m_source.defaults.SetVector(name, value);
    } else if (directive == "@texture") {
      const std::string_view name = Declare("sampler2D", Word());
      // Stored although it is empty, so that Has and FillFrom know the name.
      m_source.defaults.SetTexture(name, {});
      DeclareTransformOf(name);
    } else {
      return false;
    }
    return true;
  }

  bool ReadPassPart(std::string_view directive) {
    if (directive == "@pass") {
      m_source.passes.emplace_back();
    } else if (directive == "@blend") {
      Pass().state.blend = Choice<BlendMode>({"off", "alpha", "add", "multiply"});
    } else if (directive == "@cull") {
      Pass().state.cull = Choice<CullMode>({"back", "front", "off"});
    } else if (directive == "@depth") {
      Pass().state.depth = Choice<DepthMode>({"write", "test", "behind", "off"});
    } else if (directive == "@nocolor") {
      Pass().state.writesColor = false;
    } else if (directive == "@vertex") {
      BeginCode(Pass().vertex);
    } else if (directive == "@fragment") {
      BeginCode(Pass().fragment);
    } else {
      return false;
    }
    return true;
  }

  void Finish() {
    // Errors raised from here on carry the number of the last line, whatever line caused them.
    if (m_source.name.empty()) Refuse("the shader has no @name");
    if (m_source.passes.empty()) Refuse("the shader has no @fragment");
    for (const ShaderPass& pass : m_source.passes) {
      // BeginCode writes a #line into the section, so the string is empty only if the pass had no
      // @fragment line.
      if (pass.fragment.empty()) Refuse("a pass has no @fragment");
    }
    // Every shader ends up with _MainTex_ST. The test keeps it from being declared a second time
    // after @texture _MainTex or the shader's own @vector.
    if (!m_source.defaults.Has("_MainTex_ST")) DeclareTransformOf("_MainTex");
  }

  // Settings that come before any @pass open the first pass themselves. A @pass after them starts
  // a second one, so they do not carry over to it.
  ShaderPass& Pass() { return m_source.passes.empty() ? m_source.passes.emplace_back() : m_source.passes.back(); }

  // The driver's complaints then carry the line numbers of the file.
  void BeginCode(std::string& code) {
    m_code = &code;
    code += fmt::format("#line {}\n", m_lineNumber + 1);
  }

  std::string_view Declare(std::string_view type, std::string_view name) {
    m_source.uniforms += fmt::format("uniform {} {};\n", type, name);
    return name;
  }

  void DeclareTransformOf(std::string_view texture) {
    const std::string name = fmt::format("{}_ST", texture);
    // Scale 1 and offset 0 leave the texture coordinates as they are.
    m_source.defaults.SetVector(Declare("vec4", name), {1, 1, 0, 0});
  }

  int Queue() {
    const std::string_view word = Word();
    if (word == "opaque") return RenderQueue::kOpaque;
    if (word == "transparent") return RenderQueue::kTransparent;
    if (word == "overlay") return RenderQueue::kOverlay;
    // A misspelt queue name ends up here and is refused as not being a number.
    return Number<int>(word);
  }

  // `names` are in the order of the enumeration.
  template <class Enum>
  Enum Choice(std::initializer_list<std::string_view> names) {
    const std::string_view word = Word();
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) Refuse(fmt::format("unknown choice \"{}\"", word));
    // The position in the list becomes the value: "add" is at index 2, which is BlendMode::Add. A
    // new enumerator needs its word at the same place.
    return static_cast<Enum>(found - names.begin());
  }

  template <class T>
  T Number(std::string_view word) const {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "1.5" for an int stops at the point and is refused.
    if (error != std::errc() || end != word.data() + word.size()) Refuse(fmt::format("\"{}\" is not a number", word));
    return value;
  }

  // Take gives an empty word for each separator in a run, so the loop goes on until it finds text
  // or the line is used up. Counting \r as a separator lets lines with Windows endings pass.
  std::string_view OptionalWord() {
    std::string_view word;
    while (word.empty() && !m_line.empty()) word = Take(m_line, " \t\r");
    return word;
  }

  std::string_view Word() {
    const std::string_view word = OptionalWord();
    if (word.empty()) Refuse("the line ends too early");
    return word;
  }

  [[noreturn]] void Refuse(std::string_view reason) const { Fail("line {}: {}", m_lineNumber, reason); }

  ShaderSource m_source;
  std::string_view m_line;
  int m_lineNumber = 0;
  std::string* m_code = nullptr;  // the section that plain lines belong to; outside one they are remarks
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) { return Parser().Run(text); }

}  // namespace kelm
