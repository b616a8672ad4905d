// What a player found wrong in the guild window when playing it, each kept here with the check that shows it.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildListItem.h"
#include "features/guild/windows/GuildMemberItem.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/members/GMLPManagementOpPanel.h"
#include "features/guild/windows/members/GuildMemberListPanel.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

class GuildPlayed : public LoggingIn {
 protected:
  GuildPlayed() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 30);
    EnterWorld();
  }
  void Act(std::string_view what) {
    player.Tap(what);
    server.Settle();
    player.Settle();
  }
  void OpenTheMembers() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    Act("Guild");
    Act("Members");
  }
  Ref<GuildMemberListPanel> Members() {
    return player.Window<UIGuild>(WinID::Guild)->VGuildMemberList->VGuildMemberListPanel;
  }
  void Touch(std::string_view name) {
    const auto& shown = Members()->LIMember->m_ItemDatas;
    const int place = shown.FindIndex([&](const Any& data) { return As<UnionMemInfoProto>(data)->name() == name; });
    ASSERT_GE(place, 0) << name;
    player.Tap(Members()->LIMember->getBaseItem(place)->GetNode());
  }
  // Every shown button of the menu lies on the menu's panel, and the panel reaches no further than a button's gap
  // below the last of them.
  void ExpectTheMenuFramesItsButtons(int buttons) {
    const Ref<GMLPManagementOpPanel> menu = Members()->ManagementOpPanel;
    ASSERT_TRUE(menu->IsShown());
    const Bounds panel = menu->mainSlicedSprite->WorldBounds();
    int shown = 0;
    float lowest = panel.Max().y;
    for (const Ref<Button>& button :
         {menu->BLook, menu->BMessage, menu->BFriend, menu->BAppointDismiss, menu->BKickout}) {
      if (!button->GetNode()->IsActiveInHierarchy()) continue;
      ++shown;
      const Bounds box = button->GetNode()->GetComponent<BoxCollider>()->WorldBounds();
      EXPECT_GE(box.Min().y, panel.Min().y) << button->GetNode()->Name() << " hangs below the menu's panel";
      EXPECT_LE(box.Max().y, panel.Max().y) << button->GetNode()->Name() << " sticks out above the menu's panel";
      lowest = std::min(lowest, box.Min().y);
    }
    EXPECT_EQ(shown, buttons);
    EXPECT_LE(lowest - panel.Min().y, 0.25f * (panel.size.y / static_cast<float>(buttons)))
        << "the menu's panel runs on, empty, below its last button";
  }
};

// Touching a member opens a menu of three to five buttons, as the player's rights allow; its panel is sized to them
// and must hold them all: a member without a post sees three about another, a leader five.
TEST_F(GuildPlayed, TheMemberMenuOfAMemberFramesItsThreeButtons) {
  if (!player.Find("CharacterMenu")) player.Tap("Portrait");
  Act("Guild");
  const auto& page = GuildData::Inst().UnionListPageData->lst().union_lst();
  const int greenhollow = page.FindIndex([](const UnionProto& guild) { return guild.name() == "Greenhollow"; });
  ASSERT_GE(greenhollow, 0);
  player.Tap(player.Window<UIGuild>(WinID::Guild)->VGuildList->LIGuild->CellAt<GuildListItem>(greenhollow)->GetNode());
  Act("Apply");
  Act("Members");
  Touch("Wil Ashcombe");
  ExpectTheMenuFramesItsButtons(3);
}

TEST_F(GuildPlayed, TheMemberMenuOfTheLeaderFramesItsFiveButtons) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  OpenTheMembers();
  Touch("Wil Ashcombe");
  ExpectTheMenuFramesItsButtons(5);
}

// The guild keeps no figure of its own for the hero: a fight power and a level changed since the joining show in the
// hall's line, the members' list and the guild's power at once.
TEST_F(GuildPlayed, TheHerosOwnLineFollowsHerFightPowerAndLevel) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  if (!player.Find("CharacterMenu")) player.Tap("Portrait");
  Act("Guild");
  const Ref<GuildHall> hall = player.Window<UIGuild>(WinID::Guild)->VGuildHall;
  ASSERT_TRUE(hall->IsShown());
  const uint64_t othersPower = std::stoull(hall->LGuildPower->GetText()) - Role().Attribute(PlayerAttr::P_FIGHT_POWER);
  player.Close(WinID::Guild);

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 238);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 31);
  server.Settle();
  player.Settle();
  Act("Guild");
  ASSERT_TRUE(hall->IsShown());
  const std::string me = Role().info.playername();
  const auto own = [&]() -> Ref<GuildMemberItem> {
    for (const Ref<GuildMemberItem>& row : hall->LIMember->GetNode()->GetComponentsInChildren<GuildMemberItem>()) {
      if (row->LName->GetText() == me) return row;
    }
    return {};
  };
  ASSERT_TRUE(own()) << "the hero is online";
  EXPECT_EQ(own()->LPower->GetText(), "238");
  EXPECT_EQ(own()->LLevel->GetText(), "31");
  EXPECT_EQ(hall->LGuildPower->GetText(), std::to_string(othersPower + 238));
  Act("Members");
  const auto& listed = Members()->LIMember->m_ItemDatas;
  const int place = listed.FindIndex([&](const Any& data) { return As<UnionMemInfoProto>(data)->name() == me; });
  ASSERT_GE(place, 0);
  EXPECT_EQ(As<UnionMemInfoProto>(listed[place])->fight(), 238u);
}

// The totems open over the hall, which hides it; back from them, the hall lists its online members as before, each
// in a row that is shown where the list shows it.
TEST_F(GuildPlayed, TheHallListsWhoIsOnlineAgainAfterTheTotems) {
  GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"});
  server.Settle();
  player.Settle();
  if (!player.Find("CharacterMenu")) player.Tap("Portrait");
  Act("Guild");
  const Ref<GuildHall> hall = player.Window<UIGuild>(WinID::Guild)->VGuildHall;
  ASSERT_TRUE(hall->IsShown());
  const auto rows = [&] {
    std::vector<std::string> names;
    for (const Ref<GuildMemberItem>& row : hall->LIMember->GetNode()->GetComponentsInChildren<GuildMemberItem>()) {
      const Ref<Node> name = row->LName->GetNode();
      if (!name->IsActiveInHierarchy() || ClipArea::Hides(*name, row->LName->WorldBounds().center)) continue;
      names.push_back(row->LName->GetText());
    }
    return names;
  };
  const std::vector<std::string> online = rows();
  ASSERT_THAT(online, testing::SizeIs(3));
  for (const std::string& name : online) EXPECT_TRUE(player.Sees(name)) << name;

  Act("Totems");
  ASSERT_TRUE(player.Shows(WinID::GuildTotem));
  Act("Close");
  ASSERT_FALSE(player.Shows(WinID::GuildTotem));
  ASSERT_TRUE(hall->IsShown());
  EXPECT_EQ(hall->LOnlineNum->GetText(), "3");
  EXPECT_THAT(rows(), testing::ElementsAreArray(online));
}

}  // namespace
}  // namespace kelm
