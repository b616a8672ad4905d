// The face of the dialog that deletes a character only once the player has typed a certain word.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class Button;
class TextInput;
class sp2dUILabel;

class AlertRoleDelUi : public Component {
 public:
  void Show(std::string_view title, std::string_view content, std::string_view rolename, AlertCallback callback);

 private:
  void OnCreated() override;
  void Update() override;

  void CheckWord();
  void Answer(AlertReturnType answer);

  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> contentObj;
  Ref<Button> closeBtn;
  Ref<Button> confirmBtn;
  Ref<TextInput> inputObj;
  std::string inputString;  // The word.

  std::string mRoleName;
  bool isGray = false;
  AlertCallback mCallback;
};

}  // namespace kelm
