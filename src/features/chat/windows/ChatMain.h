// The chat window's message panel: the list of the shown channel, the input bar and its send, the duel challenge and
// the developer commands typed into chat.
#pragma once

#include <string>

#include "features/chat/ChannelType.h"
#include "features/chat/windows/BindBaseData.h"

namespace kelm {

class Button;

class ChatMain : public BindBaseData {
 public:
  void AddEvent() override;
  void RemoveEvent() override;
  bool SendItemClick() override;
  void RefreshData(const Any& obj) override;

  void RefreshDataBySocial(const Any& notice);
  // False, with the channel's name, for the channels that take no input.
  bool VerifyChannel(ChannelType channel);
  void SetBottom(ChannelType channel);
  void SetLastInput();
  void SetLastChatItem();
  void OnClickCompete();

 private:
  // Forgets what was typed, so that none of it is kept as a last input.
  void DropInput();

  Ref<Node> empty;
  Ref<Node> bottom;
  Ref<Node> btnCompete;
  Ref<Node> sound;
  Ref<Button> sendItem;
};

}  // namespace kelm
