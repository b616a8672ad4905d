// The rename window: a new name for the character, or for the guild its leader heads, paid with a rename item. The
// reply renames; without the item the window offers the mall instead.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class Sprite;
class TextInput;
class sp2dUILabel;

class UIChangeName : public IWin {
 public:
  static constexpr int kMinWidth = 4;
  static constexpr int kMaxWidth = 14;

  void Open(const Ptr<IWinParam>& winParam) override;
  void CloseUI();
  // A character's name is 4 to 14 wide.
  static bool OnInputChangedValidate(std::string_view text);
  void ModifyEvent();

  Ref<Button> BCancel;
  Ref<Button> BModify;
  Ref<sp2dUILabel> LTitleGuild;
  Ref<sp2dUILabel> LTitlePlayer;
  Ref<TextInput> Input;
  Ref<Sprite> ItemIcon;
  int32_t m_type = 0;  // 0 the character, else the guild
  int32_t m_itemId = 0;

 private:
  void OnCancel(const Ref<Button>&);
  void OnModify(const Ref<Button>&);
};

}  // namespace kelm
