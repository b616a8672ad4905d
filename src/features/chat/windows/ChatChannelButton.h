// The chat window's channel bar. Each tab checks that the player may be in its channel, and keeps the window's tab and
// the chat manager's channel together.
#pragma once

#include "engine/scene/Component.h"
#include "features/chat/ChannelType.h"

namespace kelm {

class ChatAutoPlaySetting;
class ChatTeamVoice;
class ToggleGroup;

class ChatChannelButton : public Component {
 public:
  void ComprehensiveClick();
  void WorldClick();
  void CampClick();
  void GuildClick();
  void TeamClick();
  void CurrentClick();
  void SystemClick();
  void GroupClick();
  void RefreshLeftBar(const Any& notice);
  void SetTeamVoice();

 private:
  void OnShown() override;
  void Pick(ChannelType channel, bool autoPlay);
  void SelectTab(ChannelType channel);

  Ref<ToggleGroup> group;
  Ref<ChatAutoPlaySetting> setting;
  Ref<ChatTeamVoice> teamVoice;
};

}  // namespace kelm
