/*
 * Stores a cell's row and column, and resets both to the invalid position, -1.
 */
#include "ui/widgets/views/sp2dUIGridViewCell.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(sp2dUIGridViewCell, Component);

void sp2dUIGridViewCell::SetPosition(int row, int col) { position = {row, col}; }

void sp2dUIGridViewCell::ResetRowAndCol() { position = {}; }

}  // namespace kelm
