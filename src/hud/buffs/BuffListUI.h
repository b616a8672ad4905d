// A small pop-up that lists an actor's buffs beside the row that opened it, and follows them until none is left.
#pragma once

#include <cstdint>

#include "engine/toolkit/Anchor.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ListItemContainer;
struct BuffInstData;

class BuffListParam : public IWinParam {
 public:
  Vec2 anchorPosition{0};
  Anchor anchor = Anchor::UpperLeft;  // The corner or edge of the list that lies on that point.
  uint64_t actorId = 0;
};

class BuffListUI : public IWin {
 public:
  bool Init() override;
  void Register() override;
  void Open(const Ptr<IWinParam>& winParam) override;

 private:
  void OnPlayerBuffChange(const Any& argument);
  void ShowBuffs();
  void ResetPosition(const BuffListParam& param);
  void OnUIClose();

  Ref<Node> anchor;
  Ref<ListItemContainer> container;
  List<Ptr<BuffInstData>> buffData;
};

}  // namespace kelm
