// The item gain overlay's script: a line of text and an icon per slot.
#pragma once

#include "hud/gaintips/GainItemBaseUI.h"
#include "hud/gaintips/GainLinesUI.h"

namespace kelm {

class GainItemTipsUI : public GainLinesUI {
 public:
  void AddText(const Ptr<GainItemBaseInfo>& line);

 private:
  int LabelCount() const override;
  Ref<Node> WidgetNode(int index) const override;
  bool HasQueued() const override;
  void ClearQueue() override;
  void ShowNext(int index) override;
  void Empty(int index) override;
  void Fade(int index, float alpha) override;

  List<Ref<GainItemBaseUI>> _labels;
  List<Ptr<GainItemBaseInfo>> _listString;
};

}  // namespace kelm
