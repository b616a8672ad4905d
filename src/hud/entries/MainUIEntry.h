// A button that opens the window which its template names.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class MainUIEntry : public Component {
 public:
  std::string winIDStr;  // The name or the number of a WinID.
  bool showInInstance = true;

 private:
  void OnStarted() override;
  void OnClick(Ref<Button> button);
};

}  // namespace kelm
