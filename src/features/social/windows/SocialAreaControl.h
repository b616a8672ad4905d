// A second layout of the social window's areas, switched by index: contacts with the conversation, applications,
// adding friends, gifts and the blacklist. Missing areas are passed over.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class BindSocialData;
class SocialChatControl;

class SocialAreaControl : public Component {
 public:
  void SwitchButtonClick(int index, uint64_t contactId);

 private:
  void OnCreated() override;
  void ShowArea(const Ref<Node>& area);

  Ref<Node> chatlist;
  Ref<Node> applylist;
  Ref<Node> addfriend;
  Ref<Node> physical;
  Ref<Node> blacklist;
  Ref<Node> current;
  Ref<BindSocialData> chatBind;
  Ref<SocialChatControl> chatControl;
};

}  // namespace kelm
