// The currencies that an instance's end brings, each rolling up from zero; the amounts of none are hidden.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/framework/currency/BaseScrollUI.h"

namespace kelm {

class CommonRewardUI : public Component {
 public:
  void SetData(int exp, int gold, int bindGold, int diamond, int bindDiamond, int instanceId, bool scroll);
  static void SetOneData(int amount, const Ref<BaseScrollUI>& label, bool scroll, bool hideZero);

 private:
  Ref<BaseScrollUI> expObj;
  Ref<BaseScrollUI> goldObj;
  Ref<BaseScrollUI> bindGoldObj;
  Ref<BaseScrollUI> dimanondObj;
  Ref<BaseScrollUI> bindDimanondObj;
};

// A rolling label of seconds, written as minutes and seconds.
class TimeScrollUI : public BaseScrollUI {
 public:
  void TargetUpdate(int targetcount, bool isend) override;
  static std::string Text(int seconds);
};

}  // namespace kelm
