// Makes a new role in two steps: first the profession and the sex, then the name.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screen/KeyboardToMove.h"

namespace kelm {

class Button;
class RoleData;
class SelIndex;
class sp2dUILabel;
class TextInput;
class ToggleGroup;

class RoleCreateUI : public Component {
 public:
  using RoleCreateRes = Delegate<void()>;
  using ShowActor = Delegate<void(const Ptr<RoleData>& role)>;

  // For the chosen sex. Empty if the tables give nothing but forbidden words.
  std::string GetRandomName() const;
  // Whether a name is neither too narrow nor too wide.
  static bool OnInputChangedValidate(std::string_view name);
  static bool isVocationCreate(int vocation);
  static bool isExistRole(int vocation, int gender);

  RoleCreateRes m_roleCreateRes;  // The player has gone back.
  ShowActor m_showActor;

 private:
  static constexpr int kNoneYet = -1;

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void LoadData();
  void ResetData();
  int ChosenVocation() const;
  int ChosenGender() const;
  void SetRole();
  void ChangeRole();
  void RefuseChoice();
  void ShowChoice();
  void AcceptChoice();
  void ScheduleMove();
  void InitMove();

  void vocationGroup_OnChange();
  void genderGroup_OnChange();
  void OnTextChange();
  void randomBtn_OnClick();
  void createBtn_OnClick();
  void retnBtn_OnClick();
  void nextBtn_OnClick();
  void lastBtn_OnClick();

  Ref<ToggleGroup> m_vocationGroup;
  Ref<ToggleGroup> m_genderGroup;
  Ref<sp2dUILabel> m_descObj;
  Ref<SelIndex> m_vocationSelObj;
  Ref<SelIndex> m_propertyObj;
  Ref<TextInput> m_nameInputObj;
  Ref<Node> nameInputMoveObj;
  Ref<Button> m_randomBtn;
  Ref<Button> m_createBtn;
  Ref<Button> m_retnBtn;
  Ref<Button> nextBtn;
  Ref<Button> lastBtn;
  Ref<Node> selVocationObj;
  Ref<Node> selUserNameObj;

  KeyboardToMove move;
  // The choice that was accepted last, as the toggles count it.
  int selVocationIndex = kNoneYet;
  int selGenderIndex = kNoneYet;
  Ptr<RoleData> roledata;
  bool isFirst = true;   // The name step has not been seen since the panel was shown.
  bool isRandom = true;  // The name is not the player's own, so it may be replaced.
};

}  // namespace kelm
