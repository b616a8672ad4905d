// One single emblem of the fusion or reborn list, and whether the player has chosen it.
#pragma once

#include "features/emblems/EmblemLibrary.h"

namespace kelm {

class EmblemSelectItemData : public Object {
 public:
  Ptr<EmblemItemData> itemdata;
  bool sel = false;
};

// The chosen emblems of a list, one entry per emblem and binding with the number chosen of it.
List<Ptr<EmblemItemData>> MergeChosen(const List<Ptr<EmblemSelectItemData>>& entries);

}  // namespace kelm
