// The land of a map: a grid of heights and colours, shaped by hills, level places, paths and patches.
#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "tools/pack/builders/models/Solids.h"

namespace kelm {

class XmlElement;

// Places are (x, z).
class Ground {
 public:
  using ColorOf = std::function<Color(const XmlElement&, std::string_view attribute)>;

  Ground(const XmlElement& description, const ColorOf& colorOf);

  float HeightAt(Vec2 place) const;
  // Whether things may be scattered there: it is not steep, and `clear` of what is level or painted.
  bool IsWild(Vec2 place, float clear) const;
  Vec2 UvAt(Vec2 place) const { return (place - m_center) / m_size + 0.5f; }
  Color ColorAt(Vec2 place, Vec3 normal) const;
  Solids::Solid Faces() const;

 private:
  // Everything within `radius` of a line, which may be a single point.
  struct Area {
    std::vector<Vec2> line;
    float radius = 0;
    float height = 0;
    float rough = 0;  // of a hill: the share of its height that crags add or take
    Color color;

    float DistanceTo(Vec2 place) const;
  };

  float ShapedHeight(Vec2 place) const;
  Vec3 Corner(int column, int row) const;
  Solids::Face FaceOf(int column, int row, bool upperHalf) const;
  Solids::Face FaceAt(Vec2 place) const;

  Vec2 m_size;
  Vec2 m_center;
  int m_columns = 0;
  int m_rows = 0;
  float m_swell = 0;
  Color m_color;
  Color m_cliffColor;
  std::vector<Area> m_hills;
  std::vector<Area> m_levels;
  std::vector<Area> m_paints;
};

}  // namespace kelm
