// The guild window (16): it hosts the list, creation, hall, member, coup, upgrade, condition, badge, dissolve,
// transfer and guide panels, shows the one that a reply or a button asks for, and keeps the way back.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class GuildChangeBadge;
class GuildCoup;
class GuildCreate;
class GuildDissolveDialog;
class GuildGuide;
class GuildHall;
class GuildList;
class GuildMemberListView;
class GuildSetup;
class GuildTransferDialog;
class GuildUpgrade;

class UIGuild : public IWin {
 public:
  // This window while it is open.
  static inline Ref<UIGuild> Instance;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;

  void GuildUIEvent(const Any& payload);
  // Serves one panel request that waited for the window to open.
  void OpenQueue();
  // One step back, or closes the window: the handler of its back and close buttons.
  void CloseUI();

  void OpenGuildList();
  void OpenGuildHall();
  void OpenGuildApplyListView();
  void OpenGuildMemberListView();
  void OpenGuildCoup();
  void OpenGuildUpgrade(int buildingType);
  void OpenGuildCreate();
  void OpenGuildSetup();
  void OpenGuildChangeBadge();
  void OpenGuildDissolveDialog();
  void OpenGuildTransferDialog();
  void OpenGuildActivity();
  void OpenGuildWelfare();

  Ref<GuildList> VGuildList;
  Ref<GuildCreate> VGuildCreate;
  Ref<GuildHall> VGuildHall;
  Ref<GuildMemberListView> VGuildMemberList;
  Ref<GuildCoup> VGuildCoup;
  Ref<GuildUpgrade> VGuildUpgrade;
  Ref<GuildSetup> VGuildSetup;
  Ref<GuildChangeBadge> VGuildChangeBadge;
  Ref<GuildDissolveDialog> VGuildDissolveDialog;
  Ref<GuildTransferDialog> VGuildTransferDialog;
  Ref<GuildGuide> VGuildGuide;

 private:
  struct Panel;
  static const Panel kPanels[];

  void HideAll();
  void ApplyRights();
};

}  // namespace kelm
