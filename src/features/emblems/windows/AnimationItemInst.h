// The overlay over which melted emblems fly from the fusion list to the emblem essence. The fusion page queues a
// flight per chosen emblem before it asks to melt; the flights start when the server agrees.
#pragma once

#include "base/List.h"
#include "features/emblems/windows/emblemItem.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class AnimationItemUI;

class AnimationItemInst : public UIprefabData<AnimationItemInst, AnimationItemUI> {
 public:
  static void addText(const EmblemFusionAnimationData& data);
  static void TryStart();
  // Drops the queued flights and hides the overlay; a flight under way keeps its place for the next start.
  static void TryClose();

  int queued() const { return _texts.Count(); }

 private:
  void onUpdateData() override;

  List<EmblemFusionAnimationData> _texts;
};

}  // namespace kelm
