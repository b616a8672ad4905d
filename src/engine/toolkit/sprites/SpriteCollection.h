// Named pictures in one atlas, the animations made of them, and the materials that draw them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Asset.h"

namespace kelm {

class Material;
class Texture;

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Rect Shrink(const Rect& rect) const;
  bool operator==(const Insets&) const = default;
};

// Pictures are stored upright and untrimmed, so two rectangles say all about one.
struct SpriteDefinition {
  std::string name;
  Vec2 size{0, 0};  // in units, however fine the atlas is
  Rect uv;
  Insets slices;  // the rim that a sliced sprite does not stretch, in units
};

struct SpriteClip {
  std::string name;
  List<int> frames;  // sprite ids
  float framesPerSecond = 10;
  bool loops = true;
};

class SpriteCollection : public Asset {
 public:
  static constexpr int kNoSprite = -1;

  SpriteCollection(Ptr<Texture> atlas, List<SpriteDefinition> definitions, List<SpriteClip> clips = {},
                   int fallbackId = kNoSprite);

  // Shows the placeholder picture for every name.
  static Ptr<SpriteCollection> Placeholder();

  // A sprite's id is its place in this list.
  const List<SpriteDefinition>& Definitions() const { return m_definitions; }
  int IdOf(std::string_view name) const;
  bool Has(std::string_view name) const { return IdOf(name) != kNoSprite; }
  // What shows in place of a name that nobody drew.
  int FallbackId() const { return m_fallbackId; }

  const List<SpriteClip>& Clips() const { return m_clips; }
  int ClipIndexOf(std::string_view name) const;

  const Ptr<Texture>& GetTexture() const { return m_atlas; }
  const Ptr<Material>& GetMaterial(bool grey = false) const { return grey ? m_grey : m_normal; }

 private:
  Ptr<Texture> m_atlas;
  List<SpriteDefinition> m_definitions;
  List<SpriteClip> m_clips;
  int m_fallbackId;
  std::map<std::string, int, std::less<>> m_ids;
  Ptr<Material> m_normal;
  Ptr<Material> m_grey;
};

}  // namespace kelm
