// What the ground sounds like underfoot. A material lays masks over a collider's texture, one for each kind of ground.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

struct SoundMaterial {
  struct BitArrayEx {
    static BitArrayEx OfLength(int bits);
    bool Get(int index) const;
    void Set(int index, bool on);

    List<uint32_t> datas;
  };

  struct Area {
    bool Covers(Vec2 uv) const;

    std::string soundname;
    std::string effname;
    int type = 0;       // Picks the footstep sound.
    BitArrayEx masked;  // Row by row.
    int ArrayW = 0;     // 0 in a material's only area covers all of it.
    int ArrayH = 0;
    float uv_utile = 1;
    float uv_vtile = 1;
  };

  static const Area onearth;
  static const Area onwater;

  // Nothing for a foot that is in the air.
  static std::optional<Area> GetFootstepSound(Vec3 pos, Vec3& hitpos);
  const Area& AreaAt(Vec2 uv) const;

  List<Area> Areas;
};

// Gives the ground collider of its node a material.
class SoundMaterialComponent : public Component {
 public:
  SoundMaterial material;
};

}  // namespace kelm
