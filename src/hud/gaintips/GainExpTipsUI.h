// The experience gain overlay's script: "+", the amount and "XP", on a text mesh per slot.
#pragma once

#include <string>

#include "hud/gaintips/GainLinesUI.h"

namespace kelm {

class TextMesh;

class GainExpTipsUI : public GainLinesUI {
 public:
  void AddText(const std::string& text);

 private:
  int LabelCount() const override;
  Ref<Node> WidgetNode(int index) const override;
  bool HasQueued() const override;
  void ClearQueue() override;
  void ShowNext(int index) override;
  void Empty(int index) override;
  void Fade(int index, float alpha) override;

  List<Ref<TextMesh>> _labels;
  List<std::string> _listString;
};

}  // namespace kelm
