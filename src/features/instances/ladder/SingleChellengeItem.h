// A stage of the ladder window: its picture and name, locked beyond the next stage and marked once passed.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class PicLoadUI;
class Sprite;
class sp2dUILabel;

class SingleChellengeItem : public BaseItem {
 public:
  static constexpr const char* kPictures = "UI/Texture/GenerailActivity/";

  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<PicLoadUI> sicon;
  Ref<sp2dUILabel> stitle;
  Ref<Node> slock;
  Ref<Node> spass;
  Ref<Node> sselect;
};

// A cell that is only a sprite, named by its data.
class SpriteItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<Sprite> spt;
};

}  // namespace kelm
