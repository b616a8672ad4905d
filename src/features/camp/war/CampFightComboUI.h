// The kill-streak overlay's script: a few slots, each popping a number in from half size, holding it and fading it.
// A new number takes the first slot, restarting what it showed; numbers of one frame take the slots that follow.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/List.h"
#include "base/Math.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class TextMesh;

// One slot's label.
class CampFightComboItemUI : public Component {
 public:
  void set_text(std::string_view text);
  Vec3 scale() const;
  void set_scale(Vec3 value);
  Color color() const;
  void set_color(Color value);

  Ref<TextMesh> label;
};

// The animation of one slot.
class comboItem {
 public:
  void startExec(CampFightComboItemUI& label, const std::string& text);
  void updateExec(CampFightComboItemUI& label);
  void ResetItem(CampFightComboItemUI& label);

  int index = 0;
  float start = 0;           // into the pop-in
  float startTweenTime = 0;  // how long the pop-in lasts
  float total = 1;
  float time = 0;     // into the fade
  float wait = 2.5f;  // of the hold, left
  float alpha = 1;
  bool isStart = false;  // started and not reset since
  float tweenTime = 0.1f;
  Vec3 normal{1, 1, 1};
  Vec3 labelScale{0, 0, 0};
};

class CampFightComboUI : public UIPrefabScript {
 public:
  void AddText(const std::string& text);
  void Clear();

  List<Ref<CampFightComboItemUI>> _labels;

 private:
  void OnCreated() override;
  void Update() override;

  List<comboItem> _list;
  List<std::string> _listString;
};

}  // namespace kelm
