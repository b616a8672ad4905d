// The key editor of the desktop: a button per action shows its key. In setting mode the player picks a button, then
// saves every binding or puts them all back to their defaults.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "features/settings/ShortKey.h"

namespace kelm {

class Button;
class OperationSettingUI;
class sp2dUILabel;

class OperationBtnItem : public Component {
 public:
  void ReadKey();
  void OnBtnClick();
  void SetKey(int key);
  void ShowCurrentKeyName();
  void SaveKey();
  void ResetKey();
  void SetShowKeyName(int key);
  // Whether the key may be bound; an unusual one is refused with a message.
  bool CanSetted(int key);
  // Whether a press counts as new input: after a first key, only another key does.
  bool isNewKey(int key);

  Ref<OperationSettingUI> m_operationSettingUI;  // Set by the page.
  std::string m_btnName;                         // The binding is stored under this.
  int defaultKey = 0;
  enumShortKey shortKey = enumShortKey::none;
  Ref<sp2dUILabel> m_showName;
  Ref<Button> m_btnUIItem;
  Ref<Node> m_settingEffect;  // Marks the button being edited.
  Ref<Node> arrowT;           // The up, down, right and left arrows.

  int currentKey = 0;  // Saved.
  int hopeKey = 0;     // Waiting to be saved.

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  int oldKey = 0;
  bool canInputAgain = true;
};

class OperationSettingUI : public Component {
 public:
  // Shows the saved keys and leaves setting mode.
  void InitUI();
  void SettingMode(bool on);
  void OnSelfDefineBtn();
  void OnSaveBtn();
  void OnResetBtn();

  static inline bool isInSettingMode = false;
  bool keyChangeCheck_save = false;  // Until the first changed key of a save has said so.
  List<Ref<OperationBtnItem>> data;

 private:
  void OnCreated() override;
  void Update() override;
  void OnHidden() override;
  void OnDestroyed() override;
};

}  // namespace kelm
