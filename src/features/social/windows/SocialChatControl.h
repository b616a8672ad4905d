// The conversation area beside a contact list in the second layout of the social window: the whisper panel of the
// chosen friend, or a hint while no friend is chosen.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class BindSocialChatData;
class SocialItemData;
class sp2dUILabel;

class SocialChatControl : public Component {
 public:
  // Forgets the chosen cell and shows the hint; with 0, the conversation goes too.
  void ResetChatArea(uint64_t contactId);

 private:
  void OnCreated() override;
  void OnShown() override;
  void RefreshData(const Any& selection);
  void ShowHint();

  Ref<BindSocialChatData> chat;
  Ref<sp2dUILabel> txt;
  Ref<SocialItemData> currentItem;
};

}  // namespace kelm
