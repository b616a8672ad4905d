// Where the player writes a horn shout, with the input extensions, and sends it on the horn channel; the server
// spends the horn.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ChatExtend;
class ChatItem;
class TextInput;
class sp2dUILabel;

class HornInputUI : public IWin {
 public:
  static constexpr int kHornID = 180109004;
  static constexpr int kMaxLength = 100;
  static constexpr int kMaxLinks = 3;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void Refresh(const Any& notice);
  void SetLastChatItem();
  void TextInput();
  void SendItemClick();
  void AddBtn();
  void CloseBtn();
  void OnClickToMall();
  // False, with a message, when the shout has all the links it may have.
  bool VerifyInputChanged();
  // True, with a message, when `added` would make the input too long.
  bool VerifyTextInput(const std::string& added);
  void InputChanged(const Any& payload);

 private:
  void ShowCount();
  Ptr<ChatItem> Pending();
  void AddItemLink(const List<Any>& payload, bool equipment);

  Ref<ChatExtend> m_extend;
  Ref<kelm::TextInput> m_input;
  Ref<sp2dUILabel> m_hornNum;
  Ptr<ChatItem> chatItem;
};

}  // namespace kelm
