// A cell of the buff list, which counts its buff's time down.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;
struct BuffInstData;

class BuffUIItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  // Seconds: in all, until the buff ends, and until it takes effect.
  double TotalTime() const;
  double RemindTime() const;
  double RemindDelayTime() const;
  bool IsOver() const;

 private:
  void Update() override;
  bool IsEndless() const;
  void ShowTime();

  Ref<Sprite> icon;
  Ref<sp2dUILabel> time;
  Ref<sp2dUILabel> desc;
  Ref<sp2dUILabel> num;
  Ptr<BuffInstData> buff;
  double lastTime = 0;  // The real time at which `time` was written.
};

}  // namespace kelm
