// The rankings from the player's side: the window from the main screen on the level list with the player's own rank,
// another page of another father, and a player of the list befriended from the row's menu.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "features/ranking/UIRankingMgr.h"
#include "features/ranking/windows/BindRankingData.h"
#include "features/ranking/windows/RankingItemUI.h"
#include "features/ranking/windows/RankingMainUI.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "protocol/Social.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using enum ProtoBuf::enRankingListType;
using testing::ElementsAre;

// The ranked row of that player, or nothing.
Ref<RankingItemUI> RowOf(const Ref<BindRankingData>& page, const std::string& name) {
  for (int i = 0; i < page->container->m_ItemDatas.Count(); ++i) {
    const auto cell = page->container->CellAt<RankingItemUI>(i);
    if (cell && cell->mData && cell->mData->sub2 == name) return cell;
  }
  return nullptr;
}

JOURNEY(InWorld, RankingOpenedAndAPlayerInItBefriended) {
  const OffScreen screen;
  server.Settle();
  player.Tap("Ranking");
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType_Level);
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Ranking));
  const Ref<BindRankingData> page = player.Window<RankingMainUI>(WinID::Ranking)->m_BindData;
  EXPECT_EQ(page->currentPageName->GetText(), "Level");
  EXPECT_EQ(page->label4->GetText(), "Level");
  ASSERT_GT(page->container->m_ItemDatas.Count(), 3);
  EXPECT_TRUE(page->myRankObj->IsActiveSelf()) << "the level list always shows the player's own row";
  EXPECT_EQ(page->mylabel2->GetText(), kRoleName);
  RunSeconds(1);
  player.Shot("journey-ranking-level");

  // The open father closes and asks for nothing; another opens on its first child, and asks for its list.
  player.Tap("Character");
  EXPECT_EQ(server.Unexpected<RankingListReq>(), 0);
  EXPECT_EQ(BindRankingData::CurrentChildPageId, 0);
  EXPECT_EQ(page->label4->GetText(), "Level") << "the headings stay";
  player.Tap("Camp war");
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType_AllKillPoint);
  server.Settle();
  EXPECT_EQ(page->currentPageName->GetText(), "All kills");
  EXPECT_EQ(BindRankingData::CurrentFaPageId, 460200002);

  // A stranger's row offers all three; choosing to befriend applies, and the bot accepts.
  player.Tap("Camp war");
  player.Tap("Character");
  EXPECT_EQ(server.Expect<RankingListReq>().type(), enRankingListType_Level);
  server.Settle();
  Ref<RankingItemUI> first;
  for (int i = 0; i < 6 && !first; ++i) {
    const auto cell = page->container->CellAt<RankingItemUI>(i);
    if (cell && cell->mData && cell->mData->sub2 != kRoleName &&
        !SocialMgr::Inst().FriendLibrary()->GetItemById(cell->mData->cid)) {
      first = cell;
    }
  }
  ASSERT_TRUE(first) << "a stranger among the first rows";
  const std::string name = first->mData->sub2;
  const uint64_t id = first->mData->cid;
  ASSERT_NE(name, kRoleName);
  player.Tap(first->GetNode());
  ASSERT_TRUE(player.Shows(WinID::BtnTips));
  EXPECT_TRUE(player.Sees("Details"));
  EXPECT_TRUE(player.Sees("Add friend"));
  EXPECT_TRUE(player.Sees("Chat"));
  player.Tap("Add friend");
  EXPECT_EQ(server.Expect<CWApplyRelationReq>().playerId(), id);
  ASSERT_TRUE(RunUntil([&] { return bool(SocialMgr::Inst().FriendLibrary()->GetItemById(id)); }, 10));

  // A friend's row offers only to view and to write.
  player.Tap(page->container->CellAt<RankingItemUI>(1)->GetNode());
  player.Tap(RowOf(page, name)->GetNode());
  ASSERT_TRUE(player.Shows(WinID::BtnTips));
  EXPECT_FALSE(player.Sees("Add friend"));
  EXPECT_TRUE(player.Sees("Details"));
  RunSeconds(1);
  player.Shot("journey-ranking-friend");
}

}  // namespace
}  // namespace kelm
