// The totem window: the ring and the cost of the next step, the prayers and their result, the swap page with its
// member rows and panel, and the reward rows.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Role.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "protocol/Character.h"
#include "protocol/GuildAffairs.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/UICircleLayout.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;

ProtoBuf::UnionTotemProto Totem(int idx, uint32_t id, int num) {
  ProtoBuf::UnionTotemProto totem;
  totem.set_idx(idx);
  totem.set_totem_id(id);
  totem.set_totem_num(num);
  return totem;
}

ProtoBuf::UnionMultTotemProto Totems(const std::vector<ProtoBuf::UnionTotemProto>& totems) {
  ProtoBuf::UnionMultTotemProto list;
  for (const auto& totem : totems) list.totem_lst().Add(totem);
  return list;
}

SWEEP_WINDOW(GuildTotem) { return nullptr; }

class GuildTotemWindow : public InWorld {
 protected:
  // The role is in no guild: the server's answers would only refuse.
  GuildTotemWindow() {
    server.Mute<UnionCharTotemInfoReq>();
    server.Mute<UnionMemTotemLstReq>();
  }
  void Lit(uint32_t level, uint32_t index) {
    PlayerClientInfo info;
    info.set_tutenLevel(level);
    info.set_tutenIndex(index);
    totems.SetTotemInfo(info);
  }
  Ref<UIGuildTotem> Open(UITotemPage page) {
    UIGuildTotem::Open(nullptr, page);
    return player.Window<UIGuildTotem>(WinID::GuildTotem);
  }
  // The effects played under a node: each hangs under a holder of its own.
  static int Effects(const Ref<Node>& under) {
    int shown = 0;
    for (int i = 0; i < under->ChildCount(); ++i) shown += under->Child(i)->Name() == "baseTran";
    return shown;
  }
  // The effects shown under a node.
  static int ShownEffects(const Ref<Node>& under) {
    int shown = 0;
    for (int i = 0; i < under->ChildCount(); ++i) {
      shown += under->Child(i)->Name() == "baseTran" && under->Child(i)->IsActiveSelf();
    }
    return shown;
  }
  // The amount that a currency display shows, its parts joined.
  static std::string Money(const Ref<CurrencyItemUI>& money) {
    std::string shown;
    for (const auto& [part, label] : {std::pair{money->gold, money->goldTxt},
                                      {money->silver, money->silverTxt},
                                      {money->copper, money->copperTxt}}) {
      if (part->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + label->GetText();
    }
    return shown;
  }
  // Whether a totem shows the mark of a pick.
  static bool Marked(const Ref<UITotemItem>& cell) {
    const Ref<Node> node = cell->GetNode();
    for (int i = 0; i < node->ChildCount(); ++i) {
      if (node->Child(i)->Name() == "baseTran" && node->Child(i)->IsActiveSelf()) return true;
    }
    return false;
  }
  template <class Page>
  Ref<Page> PageOf(UITotemPage page) {
    return UIGuildTotem::inst->pages[static_cast<int>(page)]->GetComponent<Page>();
  }
  void Own(const std::vector<ProtoBuf::UnionTotemProto>& own) {
    UnionPrayRsp reply;
    reply.mutable_info() = Totems(own);
    totems.OnTotemPray(reply);
  }
  void Members(const std::vector<std::pair<uint64_t, std::vector<ProtoBuf::UnionTotemProto>>>& members, int page = 1,
               int total = 1) {
    UnionMemTotemLstRsp reply;
    reply.set_page_index(page);
    reply.set_page_total(total);
    for (const auto& [cid, held] : members) {
      ProtoBuf::UnionMemTotemProto& member = reply.mutable_lst().mem_totem().Emplace();
      member.set_cid(cid);
      member.set_name(Format("Member {0}", cid));
      member.set_prof(1);
      member.set_sex(1);
      member.mutable_info() = Totems(held);
    }
    totems.OnTotemMemberList(reply);
    player.Settle();
  }

  GuildTotemMgr& totems = GuildTotemMgr::Inst();
};

TEST_F(GuildTotemWindow, TheRingShowsTheLitPointsTheNextAndTheCostOfTheNextStep) {
  Lit(0, 5);
  const auto window = Open(UITotemPage::Power);
  server.Expect<UnionCharTotemInfoReq>();
  const auto power = PageOf<UITotemPower>(UITotemPage::Power);
  ASSERT_TRUE(power->IsShown());
  std::vector<std::string> sprites;
  for (const auto& cell : power->itemList) sprites.push_back(cell->icon->SpriteName());
  EXPECT_THAT(sprites, ElementsAre("tuteng_dl", "tuteng_dl", "tuteng_dl", "tuteng_dl", "tuteng_dl", "tuteng_daidl",
                                   "tuteng_bukdl", "tuteng_bukdl", "tuteng_bukdl", "tuteng_bukdl", "tuteng_bukdl",
                                   "tuteng_bukdl"));
  // Each lit point shows the lit effect and the next point its own; the points beyond show none.
  std::vector<int> effects;
  for (const auto& cell : power->itemList) effects.push_back(ShownEffects(cell->GetNode()));
  EXPECT_THAT(effects, ElementsAre(1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0));
  // The attribute lines, drawn again without piling up.
  power->Refresh();
  std::vector<std::string> props, lines_;
  for (const auto& line : totems.AttList()) lines_.push_back(line.desc);
  ASSERT_FALSE(lines_.empty());
  for (int i = 0; i < power->propList->m_ItemDatas.Count(); ++i) {
    props.push_back(power->propList->CellAt<UITotemPropItem>(i)->text->GetText());
  }
  EXPECT_EQ(props, lines_);
  // The cost of point 6: one ember and 200 copper, which the player's empty purse does not colour.
  ASSERT_TRUE(power->costItem->mItem);
  EXPECT_EQ(power->costItem->mItem->ID, 180116202);
  EXPECT_EQ(power->costItem->mItem->num, 1);
  EXPECT_EQ(Money(power->costMoney), "2");
  EXPECT_EQ(power->item2->numObj->GetText(), "0");
  EXPECT_TRUE(power->item2->numObj->IsShown());
  std::vector<bool> lines;
  for (int i = 0; i < power->lineRoot->ChildCount(); ++i) lines.push_back(power->lineRoot->Child(i)->IsActiveSelf());
  EXPECT_THAT(lines, ElementsAre(true, true, true, true, true, false, false, false, false, false, false, false));
  EXPECT_TRUE(power->btnLight->IsShown());
  EXPECT_FALSE(power->btnUpgrade->IsShown());
  EXPECT_EQ(power->totemLevel->GetText(), "Lv 0");
  // Point 6 of level 0 wants level 1: met in white.
  EXPECT_EQ(power->requestLevel->GetText(), "[ffffff]1[-]");
  player.Tap(power->btnLight->GetNode());
  server.Expect<ClientToLightTuTenReq>();

  Lit(0, 12);
  power->Refresh();
  lines.clear();
  for (int i = 0; i < power->lineRoot->ChildCount(); ++i) lines.push_back(power->lineRoot->Child(i)->IsActiveSelf());
  EXPECT_THAT(lines, testing::Each(true));
  EXPECT_TRUE(power->btnUpgrade->IsShown());
  EXPECT_FALSE(power->btnLight->IsShown());
  // The first upgrade wants level 5.
  EXPECT_EQ(power->requestLevel->GetText(), "[fc5858]5[-]");
  EXPECT_EQ(power->costItem->mItem->ID, 180116203);

  // Past the last level the next rows are another profession's: there is nothing to pay.
  Lit(5, 0);
  power->Refresh();
  EXPECT_EQ(power->requestLevel->GetText(), "[ffffff]0[-]");
  EXPECT_TRUE(!power->costItem->mItem || power->costItem->mItem->ID == 0);
  EXPECT_EQ(Money(power->costMoney), "");
  // The window's close button.
  player.Tap("UIGuildTotem/Close");
  EXPECT_FALSE(player.Shows(WinID::GuildTotem));
}

TEST_F(GuildTotemWindow, AnUpgradeShrinksTheRingAndIgnoresClicksUntilItIsDrawnAgain) {
  Lit(0, 12);
  Open(UITotemPage::Power);
  const auto power = PageOf<UITotemPower>(UITotemPage::Power);
  const float radius = power->pointRoot->radius;
  totems.OnTotemUpgrade(ServerToClientTuTenLevelUpRsp());
  EXPECT_TRUE(power->efxing);
  LetTimePass(0.4f);
  EXPECT_LT(power->pointRoot->radius, radius);
  EXPECT_EQ(Effects(power->pointRoot->Parent()), 0);
  // Shrunk to its centre, the ring gives way to the upgrade's effect.
  LetTimePass(0.5f);
  EXPECT_FALSE(power->pointRoot->IsActiveSelf());
  EXPECT_EQ(Effects(power->pointRoot->Parent()), 1);
  server.ForgetRequests();
  power->OnClickLight();
  power->OnClickUpgrade();
  EXPECT_EQ(server.Unexpected<ClientToLightTuTenReq>() + server.Unexpected<ClientToLevelUpTuTenReq>(), 0);
  LetTimePass(3);
  EXPECT_FALSE(power->efxing);
  EXPECT_EQ(power->pointRoot->radius, radius);
  EXPECT_EQ(power->totemLevel->GetText(), "Lv 1");
  EXPECT_EQ(power->itemList[0]->icon->SpriteName(), "tuteng_daidl");

  // A window closed in the middle of the effect comes back with the whole ring, and takes clicks.
  Lit(1, 12);
  power->Refresh();
  totems.OnTotemUpgrade(ServerToClientTuTenLevelUpRsp());
  LetTimePass(0.4f);
  ASSERT_LT(power->pointRoot->radius, radius);
  player.Close(WinID::GuildTotem);
  Open(UITotemPage::Power);
  EXPECT_FALSE(power->efxing);
  EXPECT_EQ(power->pointRoot->radius, radius);
  EXPECT_TRUE(power->pointRoot->IsActiveSelf());
  EXPECT_EQ(power->totemLevel->GetText(), "Lv 2");
  server.ForgetRequests();
  power->OnClickLight();
  server.Expect<ClientToLightTuTenReq>();
  LetTimePass(3);
  EXPECT_TRUE(power->pointRoot->IsActiveSelf());
}

TEST_F(GuildTotemWindow, APrayersResultShowsTheTotemsHeldAndItsCloseGoesToTheSwaps) {
  const auto window = Open(UITotemPage::Pray);
  const auto pray = PageOf<UITotemPray>(UITotemPage::Pray);
  ASSERT_TRUE(pray->IsShown());
  EXPECT_EQ(pray->normalList->m_ItemDatas.Count(), 4);
  EXPECT_EQ(pray->advanceList->m_ItemDatas.Count(), 3);
  EXPECT_FALSE(pray->rewardPanel->IsActiveSelf());
  // No incense: the cost reads 1 in red, and the advanced prayer offers the mall.
  EXPECT_EQ(pray->advanceCostItem->numObj->GetText(), "[fc5858]1[-]");
  server.ForgetRequests();
  pray->OnClickAdvance();
  player.Settle();
  EXPECT_EQ(server.Unexpected<UnionPrayReq>(), 0);
  EXPECT_TRUE(player.Sees("You have no Blessing Incense. Look for one in the shop?"));
  player.Tap("Cancel");
  // The pools' totems are no new ones.
  EXPECT_EQ(Effects(pray->normalList->CellAt<UITotemItem>(0)->GetNode()), 0);
  player.Tap(pray->btnNormal->GetNode());
  EXPECT_EQ(server.Expect<UnionPrayReq>().pray_type(), 1);
  Own({Totem(0, 181000001, 2), Totem(1, 181000005, 1)});
  player.Settle();
  ASSERT_TRUE(pray->rewardPanel->IsActiveSelf());
  EXPECT_EQ(pray->rewardList->m_ItemDatas.Count(), 2);
  EXPECT_EQ(Effects(pray->rewardList->CellAt<UITotemItem>(0)->GetNode()), 1);
  EXPECT_EQ(pray->rewardList->CellAt<UITotemItem>(0)->tname->GetText(), "Wolf Totem");
  EXPECT_EQ(pray->rewardList->CellAt<UITotemItem>(0)->tnum->GetText(), "2");
  EXPECT_TRUE(pray->rewardList->CellAt<UITotemItem>(0)->tnum->IsShown());
  EXPECT_TRUE(pray->rewardList->CellAt<UITotemItem>(0)->tname->IsShown());
  pray->CloseReward();
  player.Settle();
  const auto swap = PageOf<UITotemExchange>(UITotemPage::Exchange);
  EXPECT_TRUE(swap->IsShown());
  EXPECT_FALSE(pray->IsShown());
  // The swap page shows the player with the totems held, which are no new ones there.
  EXPECT_EQ(swap->selfInfo->mname->GetText(), GameData::playerProperty()->name);
  const auto self = GameData::playerProperty();
  EXPECT_EQ(swap->selfInfo->icon->SpriteName(),
            ConfigMgrEx::GetBornConfig(static_cast<int>(self->prof()), static_cast<int>(self->sex()))->icons);
  ASSERT_EQ(swap->selfInfo->list->m_ItemDatas.Count(), 2);
  EXPECT_TRUE(swap->selfInfo->list->IsActiveSelf());
  EXPECT_FALSE(swap->btnWant->IsShown());
  EXPECT_EQ(Effects(swap->selfInfo->list->CellAt<UITotemItem>(0)->GetNode()), 0);

  // Back on the pray page: the result is put away, the pools are listed once, and incense that comes meanwhile
  // turns the cost white and lets the advanced prayer ask.
  Own({Totem(0, 181000001, 2)});
  UIGuildTotem::ShowPage(UITotemPage::Pray);
  player.Settle();
  EXPECT_FALSE(pray->rewardPanel->IsActiveSelf());
  EXPECT_EQ(pray->normalList->m_ItemDatas.Count(), 4);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180116210", "1"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(pray->advanceCostItem->numObj->GetText(), "[ffffff]1[-]");
  server.ForgetRequests();
  pray->OnClickAdvance();
  EXPECT_EQ(server.Expect<UnionPrayReq>().pray_type(), 2);
}

TEST_F(GuildTotemWindow, TheSwapPageJudgesEachMemberAndTheSwapPanelGreysWhatCannotBeOffered) {
  Own({Totem(0, 181000001, 2), Totem(1, 181000002, 1), Totem(2, 181000005, 2)});
  const auto window = Open(UITotemPage::Exchange);
  const auto swap = PageOf<UITotemExchange>(UITotemPage::Exchange);
  EXPECT_EQ(server.Expect<UnionMemTotemLstReq>().page_index(), 1);
  EXPECT_FALSE(swap->btnWant->IsShown());
  UnionCharTotemInfoRsp info;
  info.mutable_info() = Totems({Totem(0, 181000001, 2), Totem(1, 181000002, 1), Totem(2, 181000005, 2)});
  info.swap_lst().Add(33);
  totems.OnTotemInfo(info);
  Members({{31, {Totem(0, 181000006, 1), Totem(1, 181000003, 2)}},
           {32, {Totem(0, 181000001, 3)}},
           {33, {Totem(0, 181000004, 2)}}},
          2, 3);
  EXPECT_EQ(swap->pageInfo->GetText(), "2/3");
  const auto first = swap->memberList->CellAt<UIMemberTotemItem>(0);
  EXPECT_EQ(first->mname->GetText(), "Member 31");
  EXPECT_EQ(first->icon->SpriteName(), ConfigMgrEx::GetBornConfig(1, 1)->icons);
  EXPECT_EQ(first->list->m_ItemDatas.Count(), 2);
  std::vector<int> states;
  for (int i = 0; i < 3; ++i) {
    const auto row = swap->memberList->CellAt<UIMemberTotemItem>(i);
    for (int b = 0; b < 3; ++b) {
      if (row->buttons[b]->IsActiveSelf()) states.push_back(b);
    }
  }
  EXPECT_THAT(states, ElementsAre(UIMemberTotemItem::kSwap, UIMemberTotemItem::kImpossible, UIMemberTotemItem::kDone));
  // Only the swap button takes a press.
  const auto impossible = swap->memberList->CellAt<UIMemberTotemItem>(1);
  EXPECT_TRUE(impossible->buttons[UIMemberTotemItem::kSwap]->IsClickable());
  EXPECT_FALSE(impossible->buttons[UIMemberTotemItem::kImpossible]->IsClickable());
  EXPECT_FALSE(swap->memberList->CellAt<UIMemberTotemItem>(2)->buttons[UIMemberTotemItem::kDone]->IsClickable());

  player.Tap(swap->memberList->CellAt<UIMemberTotemItem>(0)->buttons[0]->GetNode());
  ASSERT_TRUE(swap->exchangePanel->IsActiveSelf());
  // The bear is held once: grey and not to be picked.
  const auto bear = swap->selfList->CellAt<UITotemItem>(1);
  const auto wolf = swap->selfList->CellAt<UITotemItem>(0);
  const auto stag = swap->selfList->CellAt<UITotemItem>(2);
  EXPECT_FALSE(bear->canSelect);
  EXPECT_TRUE(bear->icon->IsGrey());
  EXPECT_FALSE(wolf->icon->IsGrey());
  swap->OnClickTrade();
  EXPECT_EQ(player.Alert(), "Pick one of your totems and one of theirs.");
  player.Tap(bear->GetNode());
  // The mark of the pick moves with it, and comes back to a totem picked again.
  player.Tap(wolf->GetNode());
  EXPECT_TRUE(Marked(wolf));
  player.Tap(stag->GetNode());
  EXPECT_FALSE(Marked(wolf));
  EXPECT_TRUE(Marked(stag));
  player.Tap(wolf->GetNode());
  EXPECT_TRUE(Marked(wolf));
  EXPECT_FALSE(Marked(stag));
  player.Tap(stag->GetNode());
  // Their single copy cannot be picked; their other totem can.
  EXPECT_TRUE(swap->otherList->CellAt<UITotemItem>(0)->icon->IsGrey());
  player.Tap(swap->otherList->CellAt<UITotemItem>(1)->GetNode());
  swap->OnClickTrade();
  const auto request = server.Expect<UnionSwapTotemReq>();
  EXPECT_EQ(request.swap_cid(), 31U);
  EXPECT_EQ(request.self_idx(), 2);
  EXPECT_EQ(request.swap_idx(), 1);

  UnionSwapTotemRsp done;
  done.set_swap_cid(31);
  totems.OnTotemExchange(done);
  player.Settle();
  EXPECT_FALSE(swap->exchangePanel->IsActiveSelf());
  EXPECT_TRUE(swap->memberList->CellAt<UIMemberTotemItem>(0)->buttons[UIMemberTotemItem::kDone]->IsActiveSelf());
  // The page before.
  player.Tap("Previous");
  EXPECT_EQ(server.Expect<UnionMemTotemLstReq>().page_index(), 1);
  // The day's end empties the page, which then offers the prayers.
  totems.ResetData();
  player.Settle();
  EXPECT_EQ(swap->pageInfo->GetText(), "1/1");
  ASSERT_TRUE(swap->btnWant->IsShown());
  player.Tap(swap->btnWant->GetNode());
  EXPECT_TRUE(PageOf<UITotemPray>(UITotemPage::Pray)->IsShown());
  EXPECT_FALSE(swap->IsShown());
}

TEST_F(GuildTotemWindow, TheRewardRowOfTheCollectionIsLit) {
  for (const auto& [held, lit] : {std::pair{2, -1}, {3, 0}, {5, 2}}) {
    std::vector<ProtoBuf::UnionTotemProto> own;
    for (int i = 0; i < held; ++i) own.push_back(Totem(i, 181000001 + i, 2));
    Own(own);
    Open(UITotemPage::Reward);
    const auto reward = PageOf<UITotemReward>(UITotemPage::Reward);
    std::vector<bool> rows;
    for (int i = 0; i < reward->list->m_ItemDatas.Count(); ++i) {
      const auto row = reward->list->CellAt<UITotemRewardListItem>(i);
      rows.push_back(row && row->select->IsActiveSelf());
    }
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) EXPECT_EQ(rows[i], i == lit) << held << " " << i;
    // A row names the kinds it asks for and lists its rewards.
    const auto second = reward->list->CellAt<UITotemRewardListItem>(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->desc->GetText(), "4");
    EXPECT_EQ(second->list->m_ItemDatas.Count(), 2);
    player.Close(WinID::GuildTotem);
  }
}

// The page's tabs stand clear below the title's bar, and clear of every page that they open.
TEST_F(GuildTotemWindow, TheTabsStandBelowTheTitleBar) {
  const auto window = Open(UITotemPage::Power);
  Node& root = *window->GetNode();
  const Bounds tabs = SubtreeBounds(*root.FindInTree("Tabs"), root);
  const Bounds title = SubtreeBounds(*root.FindInTree("TitleBar"), root);
  EXPECT_LT(tabs.Max().y, title.Min().y) << "the tabs sit on the title's bar";
  for (const auto& [tab, name] :
       {std::pair{"Light up", "Power"}, {"Pray", "Pray"}, {"Swap", "Exchange"}, {"Rewards", "Reward"}}) {
    player.Tap(tab);
    const Ref<Node> shown = root.FindChild(name);
    ASSERT_TRUE(shown && shown->IsActiveSelf()) << name;
    const Bounds content = SubtreeBounds(*shown, root);
    EXPECT_LE(content.Max().y, tabs.Min().y + 1) << name << " reaches up under the tabs";
  }
}

}  // namespace
}  // namespace kelm
