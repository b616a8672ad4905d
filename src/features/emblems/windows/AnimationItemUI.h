// The script of the fusion flight's overlay: one sprite per flight slot, each flying the next waiting icon, and when
// none flies any more the event that plays the fusion effect.
#pragma once

#include "base/List.h"
#include "features/emblems/windows/emblemItem.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class Sprite;

class AnimationItemUI : public UIPrefabScript {
 public:
  void AddText(const EmblemFusionAnimationData& data);
  void Clear();

  const List<emblemItem>& slots() const { return _list; }
  const List<Ref<Sprite>>& sprites() const { return _sprites; }
  int waiting() const { return _datalist.Count(); }

 private:
  void OnCreated() override;
  void Update() override;

  List<Ref<Sprite>> _sprites;
  List<emblemItem> _list;
  List<EmblemFusionAnimationData> _datalist;
};

}  // namespace kelm
