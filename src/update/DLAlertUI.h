// The start scene's alerts. They need no tables and no window manager, so they work from the first frame.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class DLAlertItemUI;
class sp2dUILabel;

class DLAlertUI : public Component {
 public:
  enum class DLAlertType { DLError, DLWifi, DownloadSuccess, DL3Ging, ExitGame, MemoryExit, Error, DLFirst };
  // The button's place in its item, or kNoButton if the item closed itself.
  using DLAlertCallback = Delegate<void(DLAlertType type, int button)>;

  static constexpr int kFirstButton = 0;
  static constexpr int kSecondButton = 1;
  static constexpr int kNoButton = -1;

  // Replaces the alert that is shown. The arguments fill the "xxx" of the item's text.
  void Show(DLAlertType type, DLAlertCallback callback, const List<std::string>& args = {});
  // Answers the alert of that type with that button, if it is the one shown. Tells whether it was.
  bool Answer(DLAlertType type, int button);
  // Whether the alert of that type is the one shown.
  bool Shows(DLAlertType type) const;
  // The text of the alert shown, if it waits for the player's answer.
  std::optional<std::string> Question() const;

 private:
  List<Ref<DLAlertItemUI>> itemObjs;  // One for each type.
};

// One of those alerts. Without buttons, it closes itself.
class DLAlertItemUI : public Component {
 public:
  void Show(DLAlertUI::DLAlertType type, DLAlertUI::DLAlertCallback callback, const List<std::string>& args);
  void Answer(int button);
  bool HasButtons() const { return !btns.IsEmpty(); }
  std::string Text() const;

 private:
  void OnCreated() override;
  void OnHidden() override;
  void OnClick(const Ref<Button>& button);
  void CloseByItself();

  Ref<sp2dUILabel> contentTemp;
  Ref<sp2dUILabel> contentObj;
  List<Ref<Button>> btns;
  DLAlertUI::DLAlertCallback mCallback;
  DLAlertUI::DLAlertType mType = DLAlertUI::DLAlertType::DLError;
};

}  // namespace kelm
