// Keeps a window above the models of other windows, by moving it to the top camera's layer while any is shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIModelModifyLayer : public Component {
 public:
  void Show();

 private:
  void OnShown() override;
  void Update() override;

  bool modelShow = false;
};

// Keeps a tree above the models, except while one of them is shown alone.
class UI2OtherModelLayer : public Component {
 public:
  void OtherModelShow(bool show);

 private:
  void OnShown() override;
};

}  // namespace kelm
