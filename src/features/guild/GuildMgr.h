// The guild's module: it starts and stops the guild model, forgets a role's invitations and online members at a new
// login, and shows the lost-city battle panel to a guild's member while that activity is open.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class Node;
class UIGuildBattleMain;

class GuildMgr : public ISingleton<GuildMgr>, public IModule {
 public:
  static constexpr const char* kBattleMainTemplate = "UI/Prefab/Guild/UIGuildBattleMain";

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  void ActivityEvent(const Any& data);
  void DisposeGuildBattleMain();
  // Around the player's death and relive.
  void HideGuildBattleMain();
  void ShowGuildBattleMain();

  List<Any> GuildActivityNotifyQueue;  // Arguments of UI_Activity that wait for the main screen.
  Ref<UIGuildBattleMain> GuildBattleMain;
  Ref<Node> GuildBattleMainSpriteL;  // what holds the panel once it has loaded

 private:
  void MembershipEvent(const Any& change);
  // The panel stands while the lost city is open and the role is in a guild, and goes otherwise.
  void FollowTheLostCity();
  void OnBattleMainLoaded(const std::string& path, const Any& resource);

  bool m_loading = false;
};

}  // namespace kelm
