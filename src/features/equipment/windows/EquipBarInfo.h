// A value over a maximum as a bar that can fill with an animation: the bless value of refining, and the experience
// of strengthening.
#pragma once

#include "base/Delegate.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class SlicedSprite;
class UIEffect;
class sp2dUILabel;

struct EquipBarInfoData : Object {
  int showNum = 0;
  int maxNum = 0;
  int lastMaxNum = 0;  // the maximum shown while the bar moves
  int barmaxSize = 0;  // the width of a full bar
  bool act = false;    // move to the new width, rather than jump
  Delegate<void()> end;
  bool all = false;  // fill the bar first
};

class EquipBarInfo : public Component {
 public:
  static constexpr float kAnimationSeconds = 1;

  void BindData(const Ptr<EquipBarInfoData>& data);
  // Ends a running animation at once, in its final state.
  void Stop();
  bool IsMoving() const { return startmove; }

 protected:
  void Update() override;

 private:
  // The width that the value stands for. A maximum of 0 gives the full bar for any value.
  float ProportionalWidth() const;
  void Draw();
  void Finish();
  void SetWidth(float width);
  float Width() const;

  Ref<sp2dUILabel> showNum;
  Ref<SlicedSprite> bar;
  Ptr<EquipBarInfoData> showdata;
  bool re = false;
  Ref<UIEffect> effect;
  bool startmove = false;
  float delay = 0;
};

}  // namespace kelm
