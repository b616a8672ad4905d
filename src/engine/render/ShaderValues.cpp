/*
 * Stores shader values by interned name. A ShaderName turns its text into a number through one
 * table for the whole program, so the scans through a set of values compare integers and not
 * strings. Numbers, vectors and colours share one list of Vec4, textures have another, and
 * keywords are a list of those that are on. FillFrom completes one set with the defaults of
 * another.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace kelm {
namespace {

struct NameTable {
  // A deque, because it leaves its strings where they are as it grows; the keys of ids are views
  // into them. An id is the index of its text.
  std::deque<std::string> texts;
  std::unordered_map<std::string_view, uint32_t> ids;
};

NameTable& Names() {
  static NameTable table;
  return table;
}

template <class Entries>
auto* FindIn(Entries& entries, ShaderName name) {
  const auto found = std::ranges::find(entries, name, &Entries::value_type::first);
  return found == entries.end() ? nullptr : &found->second;
}

template <class Entries, class Value>
void Store(Entries& entries, ShaderName name, Value value) {
  // Overwrites in place, so a name has at most one entry.
  if (auto* stored = FindIn(entries, name)) {
    *stored = std::move(value);
  } else {
    entries.emplace_back(name, std::move(value));
  }
}

template <class Entries>
void AddMissing(Entries& entries, const Entries& defaults) {
  for (const auto& entry : defaults) {
    if (!FindIn(entries, entry.first)) entries.push_back(entry);
  }
}

}  // namespace

// Ids are given out in order of first use and so may differ from run to run; only the text is fit
// for saving.
ShaderName::ShaderName(std::string_view text) {
  NameTable& names = Names();
  if (const auto known = names.ids.find(text); known != names.ids.end()) {
    m_id = known->second;
    return;
  }
  m_id = static_cast<uint32_t>(names.texts.size());
  names.ids.emplace(names.texts.emplace_back(text), m_id);
}

const std::string& ShaderName::Text() const { return Names().texts[m_id]; }

ShaderValues::ShaderValues() = default;
ShaderValues::ShaderValues(const ShaderValues& other) = default;
ShaderValues& ShaderValues::operator=(const ShaderValues& other) = default;
ShaderValues::~ShaderValues() = default;

ShaderValues& ShaderValues::Global() {
  static ShaderValues values;
  return values;
}

// Kept as the x of a vector: after SetFloat of 0.5, GetVector gives (0.5, 0, 0, 0).
void ShaderValues::SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }

void ShaderValues::SetVector(ShaderName name, Vec4 value) { Store(m_vectors, name, value); }

void ShaderValues::SetColor(ShaderName name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

void ShaderValues::SetTexture(ShaderName name, Ptr<Texture> texture) { Store(m_textures, name, std::move(texture)); }

void ShaderValues::SetKeyword(ShaderName keyword, bool on) {
  // Erasing first keeps a keyword that is switched on twice from being listed twice.
  std::erase(m_keywords, keyword);
  if (on) m_keywords.push_back(keyword);
}

float ShaderValues::GetFloat(ShaderName name) const { return GetVector(name).x; }

Vec4 ShaderValues::GetVector(ShaderName name) const {
  const Vec4* value = FindVector(name);
  return value ? *value : Vec4(0);
}

Color ShaderValues::GetColor(ShaderName name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Ptr<Texture> ShaderValues::GetTexture(ShaderName name) const {
  const Ptr<Texture>* texture = FindIn(m_textures, name);
  return texture ? *texture : Ptr<Texture>();
}

bool ShaderValues::IsKeywordOn(ShaderName keyword) const {
  return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

const Vec4* ShaderValues::FindVector(ShaderName name) const { return FindIn(m_vectors, name); }

Texture* ShaderValues::FindTexture(ShaderName name) const {
  const Ptr<Texture>* texture = FindIn(m_textures, name);
  return texture ? texture->Get() : nullptr;
}

bool ShaderValues::Has(ShaderName name) const { return FindIn(m_vectors, name) || FindIn(m_textures, name); }

// Keywords are not taken over. A texture entry that is present but empty counts as set and stays
// empty.
void ShaderValues::FillFrom(const ShaderValues& defaults) {
  AddMissing(m_vectors, defaults.m_vectors);
  AddMissing(m_textures, defaults.m_textures);
}

}  // namespace kelm
