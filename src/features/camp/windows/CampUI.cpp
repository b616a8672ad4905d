/*
 * Draws the camp's main page from the state CampMgr holds: emblem, leader, notice, one ranking and
 * the player's own row. A tab press marks the tab at once and asks CampMgr for that ranking; a
 * refresh event that reaches RefreshData binds the whole page again. The ranking rows and the
 * player's own line are both CampItemData, which also offers a menu for other players. OnShown and
 * OnHidden are a pair: one hooks the notice input and marks the level tab, the other undoes both.
 * The leader can edit the notice, which is cleaned while typed and once more before it is sent.
 */
#include "features/camp/windows/CampUI.h"

#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "config/lookups/Texts.h"
#include "config/tables/Constant.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "features/camp/windows/CampOperateItem.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoticeTooLong = 100122;
constexpr int kMsgNoticeEmpty = 100123;
constexpr int kMsgNotRanked = 100193;
constexpr int kMsgView = 100324;
constexpr int kMsgSendMessage = 100325;
constexpr int kMsgAddFriend = 100326;
constexpr int kMedals = 3;
const Vec3 kMenuFromRow{450, 30, 0};
const Vec3 kMenuOffset{1, 1, 1};

// How each camp looks on the page.
struct CampLooks {
  const char* emblem;
  const char* icon;
  const char* effect;
  int leaderTitle;  // a row of the challenge texts
};

// Indexed by camp id less one, so camp 1 takes the first row and camp 2 the second; BindData
// checks the range before it looks here.
constexpr CampLooks kLooks[] = {
    {"UI/Texture/zhenying_guangmhz", "zhenying_guangyao", UIEffectDefine::CampBrightEffect, 11},
    {"UI/Texture/zhenying_heiazyhz", "zhenying_anye", UIEffectDefine::CampDarkEffect, 12},
};

uint64_t SelfId() {
  const auto self = GameData::playerProperty();
  return self ? self->id : 0;
}

std::string SelfName() {
  const auto self = GameData::playerProperty();
  return self ? self->name : std::string();
}

// The fill function runs before OpenQuery returns, so a caller's lambda may capture its locals by
// reference, as ViewClick does.
void OpenQuery(const std::function<void(QueryWinParam&)>& fill) {
  const auto query = New<QueryWinParam>();
  query->m_Type = 1;
  fill(*query);
  UIMgr::Inst().Open(WinID::Query, query);
}

}  // namespace

COMPONENT(CampItemData, BaseItem, FIELDS(bgList, rank, ranks, nick, level, fightforce, officer, peerage),
          OPTIONAL(operate, sel));
COMPONENT(CampUI, Component,
          FIELDS(pic, effectTrans, campName, campIcon, viewBtn, notifyEdit, notifyInput, notify, notifyButton,
                 notifySendButton, container, levelbg, levelSelbg, fightForcebg, fightForceSelbg, officerbg,
                 officerSelbg, peeragebg, peerageSelbg, campItem, bossName, bossTitle, mainPage, honor, gold, timeObj,
                 timeCount, group),
          OPTIONAL(pageGroup),
          HANDLERS(LevelClick, FightforceClick, OfficerClick, PeerageClick, HonorClick, MainPageClick, ViewClick,
                   EditAD, EditADCancel, EditADCommit, CloseButton, ItemClick));

// --- A row of a ranking.

void CampItemData::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  campItem = As<CampItem>(data);
  if (!campItem) return;
  // A row may be bound again with another member, so the pictures and rank of the last binding are
  // cleared first.
  for (const auto& background : bgList) background->SetActive(false);
  for (const auto& medal : ranks) medal->SetActive(false);
  rank->SetText("");
  if (campItem->rank >= 1 && campItem->rank <= kMedals) {
    // Ranks 1 to 3 map to entries 0 to 2 of both lists and show a medal in place of a number.
    const int place = static_cast<int>(campItem->rank) - 1;
    if (const auto background = bgList.GetOr(place)) background->SetActive(true);
    if (const auto medal = ranks.GetOr(place)) medal->SetActive(true);
  } else {
    // Entries 3 and 4 are the plain backgrounds, chosen by list position: index 4 takes entry 4,
    // index 5 takes entry 3. With fewer than five entries, plain rows all take entry 3.
    const int alternate = index % 2 == 0 && bgList.Count() >= 5 ? 4 : 3;
    if (const auto background = bgList.GetOr(alternate)) background->SetActive(true);
    rank->SetText(std::to_string(campItem->rank));
  }
  nick->SetText(campItem->name);
  level->SetText(std::to_string(campItem->level));
  fightforce->SetText(std::to_string(campItem->fightForce));
  officer->SetText(CampMgr::Inst().GetOfficerName(campItem->officer));
  peerage->SetText(CampMgr::Inst().GetPeerageName(campItem->peerage));
  // Replaces the number written above. CampUI::BindData gives the player's own row kLastPlace + 1
  // to get this text.
  if (campItem->rank > CampItem::kLastPlace) {
    rank->SetText(UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgNotRanked)));
  }
}

void CampItemData::SetSelected() {
  BaseItem::SetSelected();
  // Rows without an operate node get neither the mark nor the menu.
  if (!operate || !campItem) return;
  if (sel) sel->SetActive(true);
  // The player's own row is marked but gets no menu.
  if (campItem->playerID == SelfId()) return;
  if (!m_param) m_param = New<BtnTipsParam>();
  m_param->opRetn = {this, &CampItemData::BtnRetn};
  // The parameter object is reused between openings, so the former entries have to go or they
  // would pile up.
  m_param->opList.Clear();
  m_param->grayList.Clear();
  m_param->opList.Add(Utility::getMsgContentFromId(kMsgView));
  const auto& social = SocialMgr::Inst();
  // A missing library counts as not holding the player, so the entry is offered; the same goes for
  // the blacklist below.
  if (!social.FriendLibrary() || !social.FriendLibrary()->GetItemById(campItem->playerID)) {
    m_param->opList.Add(Utility::getMsgContentFromId(kMsgAddFriend));
  }
  if (!social.BlacklistLibrary() || !social.BlacklistLibrary()->GetItemById(campItem->playerID)) {
    m_param->opList.Add(Utility::getMsgContentFromId(kMsgSendMessage));
  }
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, GetNode()->Position() + kMenuFromRow, kMenuOffset,
                           ETipsShowAlign::Auto, Any(GetNode()), m_param);
}

void CampItemData::SetUnSelected() {
  if (sel) sel->SetActive(false);
  BaseItem::SetUnSelected();
}

void CampItemData::BtnRetn(int index) {
  // Entries are told apart by their text, since their positions shift: for a stranger index 1 adds
  // a friend, while for a friend who is not blacklisted it sends a message.
  const std::string entry = m_param ? m_param->opList.GetOr(index) : std::string();
  if (entry == Utility::getMsgContentFromId(kMsgView)) return View();
  if (entry == Utility::getMsgContentFromId(kMsgAddFriend)) return AddFriend();
  if (entry == Utility::getMsgContentFromId(kMsgSendMessage)) return SendMessage();
}

void CampItemData::View() {
  if (!campItem) return;
  const uint64_t id = campItem->playerID;
  OpenQuery([id](QueryWinParam& query) { query.cid = id; });
}

void CampItemData::AddFriend() {
  if (campItem) SocialMgr::Inst().ApplyRelationRequest(campItem->playerID, SocialGroupType::Friend, std::string());
}

void CampItemData::SendMessage() {
  if (campItem) SocialMgr::Inst().OpenSocial(campItem->playerID, campItem->name);
}

void CampItemData::CloseOperate() {
  if (operate) operate->SetActive(false);
}

// --- The page.

void CampUI::OnShown() {
  if (isOpen) group->SetSelectedIndex(0);
  notifyInput->changed += {this, &CampUI::TextInput};
  currentbg = levelbg;
  currentSelbg = levelSelbg;
  // The level tab is marked directly and not through SelectTab, so this step sends no ranking
  // request.
  levelbg->SetActive(false);
  levelSelbg->SetActive(true);
  WhileShown::Of(this).Listen(enumGameEvent::UI_CampRefresh_Event, {this, &CampUI::RefreshData});
}

void CampUI::OnHidden() {
  // Without this, every showing would add one more handler to the input.
  notifyInput->changed -= {this, &CampUI::TextInput};
  // Puts the last tab back to its normal look. OnShown marks only the level tab and would
  // otherwise leave two tabs marked.
  if (currentbg) currentbg->SetActive(true);
  if (currentSelbg) currentSelbg->SetActive(false);
  UIEffectMgr::Inst().RemoveEffect(effect);
}

void CampUI::BindData() {
  CampMgr& camps = CampMgr::Inst();
  const int camp = camps.CampID();
  // Any other camp id leaves the emblem, effect, title and icon as they were.
  if (camp == 1 || camp == 2) {
    const CampLooks& looks = kLooks[camp - 1];
    pic->set_iconPath(looks.emblem);
    pic->ShowData();
    UIEffectMgr::Inst().RemoveEffect(effect);
    effect = UIEffectMgr::Inst().CreateEffect(looks.effect, effectTrans);
    const auto title = ConfigMgr::GetUiCampChallengeUICfg(looks.leaderTitle);
    bossTitle->SetText(title ? title->notesContent : std::string());
    UIUtility::SetCommonIcon(campIcon, looks.icon);
  }
  viewBtn->SetActive(camps.VerifyViewCampLeader());
  campName->SetText(camps.GetCampName(camps.CampConfigID()));
  const std::string leader = camps.CampLeader();
  // The leader is recognised by name. The test for an empty name matters because SelfName also
  // gives an empty one when there are no player properties, and the two would match.
  notifyButton->SetActive(!leader.empty() && leader == SelfName());
  const auto cost = ConfigMgr::GetConstantConstantCfg(kDiamondNeed);
  gold->BindData(CurrencyType::Diamond, cost ? cost->constantdata : 0);
  const Ptr<CampLibrary>& list = camps.GetCurrentLibrary(static_cast<int>(camps.CampRank()));
  bossName->SetText(leader);
  const Ptr<CampItem>& own = camps.MyselfItem();
  // The player's rank is found by name in the ranking now shown; when absent, kLastPlace + 1 makes
  // the row say so. This writes into the item CampMgr holds and must come before SetMyselfInfo,
  // which draws it.
  const Ptr<CampItem> ownRow = list->mList.Find([&](const Ptr<CampItem>& row) { return row->name == own->name; });
  own->rank = ownRow ? ownRow->rank : CampItem::kLastPlace + 1;
  notify->SetText(camps.Notice());
  container->BindData(list->mList);
  container->Show();
  SetMyselfInfo();
}

// Index 1 is odd, so an own rank beyond the third takes background entry 3.
void CampUI::SetMyselfInfo() { campItem->BindData(CampMgr::Inst().MyselfItem(), 1); }

void CampUI::RefreshData(const Any& change) {
  const auto refresh = As<CampMgr::CampRetnObj>(change);
  if (!refresh) return;
  switch (refresh->type) {
    case CampMgr::CampRetnType::CampNoticeChanged:
      notify->SetText(CampMgr::Inst().Notice());
      BindData();
      break;
    case CampMgr::CampRetnType::CampRankingChanged:
    case CampMgr::CampRetnType::ChangeCamp:
      BindData();
      break;
    default:
      break;
  }
}

void CampUI::SelectTab(const Ref<Sprite>& normal, const Ref<Sprite>& selected, int rankType) {
  // Pressing the marked tab again sends nothing.
  if (normal == currentbg) return;
  if (currentbg) currentbg->SetActive(true);
  if (currentSelbg) currentSelbg->SetActive(false);
  currentbg = normal;
  currentSelbg = selected;
  normal->SetActive(false);
  selected->SetActive(true);
  CampMgr::Inst().CampRankingInfoRequset(rankType);
}

// The four tabs differ only in their sprites and in the ranking type, 1 to 4, sent to CampMgr.
void CampUI::LevelClick() { SelectTab(levelbg, levelSelbg, 1); }

void CampUI::FightforceClick() { SelectTab(fightForcebg, fightForceSelbg, 2); }

void CampUI::OfficerClick() { SelectTab(officerbg, officerSelbg, 3); }

void CampUI::PeerageClick() { SelectTab(peeragebg, peerageSelbg, 4); }

void CampUI::HonorClick() {
  mainPage->SetActive(false);
  honor->SetActive(true);
  // Where the optional pageGroup is present, its index has to follow the page: 1 for honor, 0 for
  // the main page.
  if (pageGroup) pageGroup->SetSelectedIndex(1);
}

void CampUI::MainPageClick() {
  mainPage->SetActive(true);
  honor->SetActive(false);
  if (pageGroup) pageGroup->SetSelectedIndex(0);
}

void CampUI::ViewClick() {
  const std::string leader = CampMgr::Inst().CampLeader();
  // Only the leader's name is at hand, so the query goes by userName where a row's View uses cid.
  OpenQuery([&leader](QueryWinParam& query) { query.userName = leader; });
}

void CampUI::EditAD() {
  // NoticeCD is the moment the wait ends, not its length: at time 100 with an end of 160 the timer
  // runs, at 160 the other branch is taken.
  if (GameData::Inst().CurTime() < CampMgr::Inst().NoticeCD()) {
    timeObj->SetActive(true);
    timeCount->Init(static_cast<uint32_t>(CampMgr::Inst().NoticeCD()), {this, &CampUI::NoticeCooldownEnded});
    UIUtility::SetUIItemState(notifySendButton, true);
  } else {
    UIUtility::SetUIItemState(notifySendButton, false, true);
    timeObj->SetActive(false);
  }
  // The editor opens in both cases, so a text can be written during the wait.
  notifyEdit->SetActive(true);
}

// Brings the timer and the button to the same state that EditAD sets when there is no wait.
void CampUI::NoticeCooldownEnded() {
  timeObj->SetActive(false);
  UIUtility::SetUIItemState(notifySendButton, false, true);
}

void CampUI::EditADCancel() {
  notifyInput->SetText("");
  notifyEdit->SetActive(false);
}

// A notice is a sentence, not a name: the cleaning keeps its blanks, which the names' form would drop.
std::string CampUI::Cleaned(std::string_view text) { return CampTexts::CleanedSentence(text); }

void CampUI::TextInput(const Ref<kelm::TextInput>& input) {
  const std::string cleaned = Cleaned(input->GetText());
  // Written back only when cleaning changed something, so clean text is not set again on each
  // change.
  if (cleaned != input->GetText()) input->SetText(cleaned);
  // Typing past this limit only brings a message; nothing is cut. The limit that refuses a text is
  // kNoticeWidest in EditADCommit.
  if (UIUtility::GetCharNum(cleaned) > kTypedWidest) AlertMgr::Inst().ShowMsg(kMsgNoticeTooLong);
}

void CampUI::EditADCommit() {
  const std::string cleaned = Cleaned(notifyInput->GetText());
  // Both refusals return with the editor open and the text kept, so it can be corrected.
  if (UIUtility::GetCharNum(cleaned) > kNoticeWidest) return AlertMgr::Inst().ShowMsg(kMsgNoticeTooLong);
  // Trimming serves only this test: a text of blanks alone is refused, while one that passes is
  // sent as cleaned, not trimmed.
  if (Trim(cleaned).empty()) return AlertMgr::Inst().ShowMsg(kMsgNoticeEmpty);
  CampMgr::Inst().CampPublishRequest(cleaned);
  notifyInput->SetText("");
  notifyEdit->SetActive(false);
}

void CampUI::CloseButton() { UIMgr::Inst().Close(WinID::Camp); }

// Nothing to do here: a row opens its menu in its own SetSelected.
void CampUI::ItemClick(const Ref<BaseItem>&) {}

}  // namespace kelm
