/*
 * Runs the guild battle dialogue as a few pages of text, each with its own list of entries.
 * ShowDefault, ShowReward and ShowAppellation each fill the list through ShowEntries and switch
 * the text through ShowContent. A chosen entry comes back to LIEvent, which opens another page or
 * closes the NPC window and sends a request. Scores come from the awards message in GuildActivity,
 * and thresholds and names from the configuration table.
 */
#include "features/guild/windows/UIGuildBattleDialog.h"

#include <array>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/tasks/npc/NpcLogic.h"
#include "protocol/Activities.h"
#include "ui/framework/WinID.h"
#include "ui/framework/models/UIModelModifyLayer.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(UIGuildBattleDialog, SBasePanel, FIELDS(Content1, Content2, Content3, LI));

namespace {

constexpr float kDefaultY = -35;
constexpr float kRewardY = -155;
constexpr float kTitlesY = 128;
constexpr uint32_t kCollect = 1;
constexpr uint32_t kExchange = 2;
// The reward grades, from the lowest; and the titles, in the order of the dialogue's entries.
constexpr std::array<int, 5> kGrades = {171200001, 171200002, 171200003, 171200004, 171200005};
// The position matters: LIEvent uses an entry's distance from appellation1 as the index here.
constexpr std::array<int, 5> kTitles = {171200006, 171200007, 171200008, 171200009, 171200010};

int PriceScore(int row) {
  const auto config = ConfigMgr::GetGuildGuildwarCfg(row);
  // A row missing from the table counts as 0 points.
  return config ? config->priceScore : 0;
}

std::string PlayerName() {
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  return self ? self->GetActorName() : std::string();
}

// Gives callers a message to read even before the awards have arrived. The empty one is static, so
// the returned reference stays valid after the call.
const ActivityLostCityAwardsUpdate& Awards() {
  static const ActivityLostCityAwardsUpdate kNone;
  const auto& awards = GuildActivity::Inst().ActivityLostCityAwardsData;
  return awards ? *awards : kNone;
}

void CloseNpcWindow() { NpcLogic::Inst().SetUI(false, WinID::NPC); }

}  // namespace

// Get-or-add keeps a repeated call from putting a second layer component on the node.
void UIGuildBattleDialog::AddModelModifyLayer() { GetNode()->GetOrAddComponent<UIModelModifyLayer>(); }

void UIGuildBattleDialog::Initialize() {
  // The labels' own texts are the formats. They are kept here because ShowReward and
  // ShowAppellation replace them with finished text.
  StrContent2 = Content2->GetText();
  StrContent3 = Content3->GetText();
}

void UIGuildBattleDialog::InitComponent() { ShowDefault(); }

// Replaces the entries and moves the list to the height that suits the page's text. No entry
// starts out chosen, so a page doesn't act until the player picks one.
void UIGuildBattleDialog::ShowEntries(std::initializer_list<Type> types, float y) {
  List<Ptr<GuildBattleData::DialogItemData>> entries;
  for (const Type type : types) entries.Add(New<GuildBattleData::DialogItemData>(type));
  LI->GetNode()->SetLocalY(y);
  LI->m_selIndexRes += {this, &UIGuildBattleDialog::LIEvent};
  LI->ShowNewItems(entries, ItemContainer::kNoneYet);
}

// Shows exactly one text for a page of 1 to 3.
void UIGuildBattleDialog::ShowContent(int page) {
  Content1->GetNode()->SetActive(page == 1);
  Content2->GetNode()->SetActive(page == 2);
  Content3->GetNode()->SetActive(page == 3);
}

void UIGuildBattleDialog::ShowDefault() {
  // While the activity's state is not 0 only the ranking is offered. Afterwards the titles join
  // it, and the reward too until the awards message says it was collected. Missing activity data
  // counts as not running.
  const auto data = ActivityMgr::Inst().GetActivityData(static_cast<int>(GuildActivity::LostCityActivityId));
  const bool running = data && data->info && data->info->state() != 0;
  if (running) {
    ShowEntries({Type::rank}, kDefaultY);
  } else if (Awards().is_get()) {
    ShowEntries({Type::appellation, Type::rank}, kDefaultY);
  } else {
    ShowEntries({Type::reward, Type::appellation, Type::rank}, kDefaultY);
  }
  ShowContent(1);
}

void UIGuildBattleDialog::ShowReward() {
  ShowEntries({Type::confirm}, kRewardY);
  const auto score = static_cast<int64_t>(Awards().score());
  int grade = kGrades[0];
  // Searches from the highest grade down and stops at the first one reached. If the grades at 1 to
  // 4 asked for 100, 200, 300 and 400 points, a score of 250 would fail at 4 and 3 and take index
  // 2, row 171200003; a score of 50 would keep the lowest, which is never tested.
  for (int i = static_cast<int>(kGrades.size()) - 1; i >= 1; --i) {
    if (score >= PriceScore(kGrades[i])) {
      grade = kGrades[i];
      break;
    }
  }
  const auto row = ConfigMgr::GetGuildGuildwarCfg(grade);
  Content2->SetText(Format(StrContent2, PlayerName(), Awards().score(), row ? row->priceName : std::string()));
  ShowContent(2);
}

void UIGuildBattleDialog::ShowAppellation() {
  ShowEntries(
      {Type::back, Type::appellation1, Type::appellation2, Type::appellation3, Type::appellation4, Type::appellation5},
      kTitlesY);
  // The thresholds go in backwards: placeholder 2 gets the last title's score and placeholder 6
  // the first one's, after the name and the total score. The label's text must follow that order.
  Content3->SetText(Format(StrContent3, PlayerName(), Awards().total_score(), PriceScore(kTitles[4]),
                           PriceScore(kTitles[3]), PriceScore(kTitles[2]), PriceScore(kTitles[1]),
                           PriceScore(kTitles[0])));
  ShowContent(3);
}

void UIGuildBattleDialog::LIEvent(int, const Any& data) {
  const auto entry = As<GuildBattleData::DialogItemData>(data);
  if (!entry) return;
  GuildActivity& activity = GuildActivity::Inst();
  switch (entry->EType) {
    case Type::reward:
      return ShowReward();
    case Type::appellation:
      return ShowAppellation();
    case Type::rank:
      CloseNpcWindow();
      return activity.ActivityLostCityInfoReq();
    case Type::confirm:
      CloseNpcWindow();
      // Collecting names no title, so the row is 0; an exchange below sends the chosen title's row
      // instead.
      return activity.ActivityLostCityGetAwardsReq(0, kCollect);
    case Type::back:
      return ShowDefault();
    case Type::appellation1:
    case Type::appellation2:
    case Type::appellation3:
    case Type::appellation4:
    case Type::appellation5: {
      // Relies on the five appellation values being consecutive in the enum: appellation3 gives 2,
      // which is row 171200008.
      const int title = static_cast<int>(entry->EType) - static_cast<int>(Type::appellation1);
      CloseNpcWindow();
      return activity.ActivityLostCityGetAwardsReq(static_cast<uint32_t>(kTitles[title]), kExchange);
    }
  }
}

}  // namespace kelm
