// Two function buttons of the camp windows: one with a name only, and one with a name, an icon and a count. Binding
// a new click handler drops the old one, so that a reused button never calls an earlier handler.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;

struct CampFuncIconButtonData {
  std::string name;
  std::string iconName;
  int num = 0;
};

using CampFuncClick = Delegate<void(Ref<Button>)>;

class CampFuncButton : public Component {
 public:
  void BindData(const std::string& name);
  void SetClick(CampFuncClick click);

  Ref<sp2dUILabel> funcName;
  Ref<Button> item;
  CampFuncClick lastClick;
};

class CampFuncAndIconButton : public Component {
 public:
  void BindData(const CampFuncIconButtonData& data);
  void SetClick(CampFuncClick click);

  Ref<sp2dUILabel> funcName;
  Ref<Sprite> funcIcon;
  Ref<sp2dUILabel> funcNum;
  Ref<Button> item;
  CampFuncClick lastClick;
};

}  // namespace kelm
