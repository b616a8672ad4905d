// What every cell of a view carries: the row and column where it stands.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

inline constexpr int UI_INVALID_POS = -1;

struct sp2dUIGridPos {
  bool operator==(const sp2dUIGridPos&) const = default;

  int row = UI_INVALID_POS;
  int col = UI_INVALID_POS;
};

class sp2dUIGridViewCell : public Component {
 public:
  int Row() const { return position.row; }
  int Col() const { return position.col; }
  void SetPosition(int row, int col);
  void ResetRowAndCol();

  sp2dUIGridPos position;
};

}  // namespace kelm
