/*
 * Shows one title's details and turns the two switches into requests to the title manager. Show
 * stores the title and fills the panel from its record and config row, and a repeating call then
 * rewrites the time left of an owned title with a limit. A switch handler first drops changes made
 * by code, then refuses a title that is not owned, and sends or asks only while hasSendMsg is
 * clear. Where the player has to agree to a swap, the switch goes back to off and the request
 * waits for the answer.
 */
#include "features/emblems/glory/titles/TitleRightPanelUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Achievement.h"
#include "config/tables/Attribute.h"
#include "config/tables/Title.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/glory/titles/TitleUIMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNotOwned = 100508;
constexpr int kMsgSwapShown = 100742;
constexpr int kMsgSwapWorn = 100743;
constexpr int kMsgCollectCaption = 100917;
constexpr int kMsgUseCaption = 100918;
constexpr int kMsgNoCollect = 100919;
constexpr int kMsgNoUse = 100920;
constexpr int kMsgUnlimited = 100921;
constexpr int kAchievementTarget = 4;
constexpr char kBonusOpen[] = "[48e127]+";
constexpr char kBonusClose[] = "[-]";

// Gives 0 when there is no player object, which the switch handlers read as no title in use.
int Attribute(PlayerAttr attribute) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  return me ? static_cast<int>(me->GetAttr(attribute)) : 0;
}

std::string Caption(int id) { return Utility::changeEnterString(Utility::getMsgContentFromId(id)); }

template <class Entry>
List<std::string> Lines(const List<Entry>& entries) {
  List<std::string> lines;
  for (const Entry& entry : entries) {
    const auto row = ConfigMgr::GetAttributeAttributeCfg(entry.type);
    // An attribute id without a config row is left out, so the result can be shorter than the
    // entries.
    if (!row) continue;
    lines.Add(row->name + "  " + kBonusOpen + ToText(entry.value) + kBonusClose);
  }
  return lines;
}

void FillBlock(const List<Ref<sp2dUILabel>>& labels, const List<std::string>& lines, const std::string& none) {
  // Labels beyond the last line are emptied, so nothing stays from the title shown before, and
  // lines beyond the last label are dropped. With no lines at all the first label carries the
  // substitute text.
  for (int i = 0; i < labels.Count(); ++i) labels[i]->SetText(i < lines.Count() ? lines[i] : std::string());
  if (lines.IsEmpty() && !labels.IsEmpty()) labels[0]->SetText(none);
}

void SetY(const Ref<Node>& node, float y) {
  const Vec3 at = node->LocalPosition();
  node->SetLocalPosition({at.x, y, at.z});
}

void SetX(const Ref<Node>& node, float x) {
  const Vec3 at = node->LocalPosition();
  node->SetLocalPosition({x, at.y, at.z});
}

}  // namespace

COMPONENT(TitleRightPanelUI, Component,
          FIELDS(m_hasGet, m_noGet, m_name, m_nameBg, m_getCondition, m_lifeTime, m_lifeUnlimited, m_collectAttrsTitle,
                 m_useAttrsTitle, m_toggleShowTitle, m_toggleUseTitle, m_collectAttrs, m_useAttrs, m_collectAttrsObj,
                 m_useAttrsObj, m_offsetColAttr, m_offsetUseAttr),
          HANDLERS(OnToggleShowTitle, OnToggleUseTitle));

void TitleRightPanelUI::OnCreated() {
  Component::OnCreated();
  // The first panel created takes the shared pointer. On destruction a panel clears it only if it
  // is its own, so a second panel can't take it away from the first.
  if (!script) script = this;
  m_titleUIMgr = GetNode()->GetComponentInParent<TitleUIMgr>();
  initUlimited = Caption(kMsgUnlimited);
  m_collectAttrsTitle->SetText(Caption(kMsgCollectCaption));
  m_useAttrsTitle->SetText(Caption(kMsgUseCaption));
  noCollectAttrs = Caption(kMsgNoCollect);
  noUseAttrs = Caption(kMsgNoUse);
}

void TitleRightPanelUI::OnDestroyed() {
  if (script.Get() == this) script = nullptr;
  Component::OnDestroyed();
}

void TitleRightPanelUI::OnHidden() {
  Component::OnHidden();
  CloseTimer();
}

void TitleRightPanelUI::UpdateInfoS() {
  if (script && script->GetNode()->IsActiveInHierarchy() && script->showingTitle) script->Show(script->showingTitle);
}

void TitleRightPanelUI::SetQuietly(const Ref<Toggle>& toggle, bool on) {
  // The handler leaves at once while this flag is set, so a change made by code while SetOn runs
  // sends no request and shows no message.
  m_settingByCode = true;
  toggle->SetOn(on);
  m_settingByCode = false;
}

void TitleRightPanelUI::Show(const Ptr<TitleItemData>& title) {
  if (!title || !title->configData) return;
  showingTitle = title;
  const TitleTitleConfig& row = *title->configData;
  GetNode()->SetActive(true);
  m_hasGet->SetActive(title->hasGot);
  m_noGet->SetActive(!title->hasGot);

  // A title that is not owned has both switches off, whatever its other flags say.
  SetQuietly(m_toggleShowTitle, title->hasGot && title->isShowing);
  SetQuietly(m_toggleUseTitle, title->hasGot && title->isUsing);
  UIUtility::SetObjState(m_toggleShowTitle->GetNode(), !title->hasGot);
  UIUtility::SetObjState(m_toggleUseTitle->GetNode(), !title->hasGot);

  // The repeating call for the previous title stops before the new limit is looked at; otherwise
  // it would run on under a title without one.
  CloseTimer();
  if (row.lifeTime != 0) {
    m_lifeUnlimited->GetNode()->SetActive(false);
    m_lifeTime->GetNode()->SetActive(true);
    if (title->hasGot) {
      OpenTimer();
    } else {
      // For a title not yet owned the server's present time stands in for the time it was got, and
      // no repeating call is started.
      m_lifeTime->SetText(UIUtility::HandlerQuilityTxt(
          1, TitleMgr::GetLeftTimeHM(static_cast<int>(ServerClock::CurTime()), row.lifeTime)));
    }
  } else {
    m_lifeUnlimited->GetNode()->SetActive(true);
    m_lifeUnlimited->SetText(UIUtility::HandlerQuilityTxt(title->hasGot ? 2 : 1, initUlimited));
    m_lifeTime->GetNode()->SetActive(false);
  }

  m_name->SetText(TitleMgr::Inst().GetTitleName(title));
  // The background is the printed name plus 50 wide, so a name of 120 gets 170. The text has to be
  // set first, or the size would be that of the former name.
  m_nameBg->SetDimensions({m_name->PrintedSize().x + 50, m_nameBg->Dimensions().y});

  const std::vector<std::string> parts = Split(row.eventValue, ',');
  // The first number in the condition is the progress, with a negative value shown as 0. The
  // second is the last comma-separated part of the event value, so "3,50" gives 50.
  descCount[0] = ToText(std::max(title->value, 0));
  descCount[1] = parts.empty() ? std::string() : parts.back();
  if (row.subType == kAchievementTarget && !parts.empty()) {
    const int achievementId = ParseInt(parts.back()).value_or(0);
    // For this subtype the last part is an achievement id, and the goal comes from that
    // achievement's row. If there is no such row, the part itself stays as the goal.
    if (const auto achievement = ConfigMgr::GetAchievementAchievementCfg(achievementId)) {
      descCount[1] = ToText(achievement->achievementObjectValue);
    }
  }
  m_getCondition->SetText(Utility::getContentFromString(row.describe, descCount[0], descCount[1]));
  // Measured after the text is set: a condition taller than 20 is placed at y 4, and one of 20 or
  // less at -6.
  SetY(m_getCondition->GetNode(), m_getCondition->PrintedSize().y > 20 ? 4.0f : -6.0f);

  const List<std::string> collects = Lines(row.collect);
  FillBlock(m_collectAttrs, collects, noCollectAttrs);
  // Two lines are the neutral count: with an offset of 20, one line gives y 20, two give 0 and
  // three give -20. An empty list counts as one line, because the substitute text fills one label.
  SetY(m_collectAttrsObj, m_offsetColAttr * static_cast<float>(2 - std::max(collects.Count(), 1)));
  const List<std::string> uses = Lines(row.attribute);
  FillBlock(m_useAttrs, uses, noUseAttrs);
  // The same rule with four as the neutral count: with an offset of 20, one line gives y 60 and
  // four give 0.
  SetY(m_useAttrsObj, m_offsetUseAttr * static_cast<float>(4 - std::max(uses.Count(), 1)));

  const bool gives = !row.attribute.IsEmpty();
  // Without attributes there is nothing to wear the title for, so the second switch is hidden and
  // the first moves to its place for standing alone.
  SetX(m_toggleShowTitle->GetNode(), gives ? -124.0f : -42.0f);
  SetX(m_toggleUseTitle->GetNode(), gives ? 42.0f : 0.0f);
  m_toggleUseTitle->GetNode()->SetActive(gives);
}

void TitleRightPanelUI::OpenTimer() {
  const Delegate<void()> tick{this, &TitleRightPanelUI::CountLeftTime};
  // Update comes here again and again for an owned title with a limit, so the pending check keeps
  // it to one repeating call, once a second.
  if (!IsCallPending(tick)) CallRepeating(0, 1, tick);
}

void TitleRightPanelUI::CloseTimer() { CancelCall({this, &TitleRightPanelUI::CountLeftTime}); }

void TitleRightPanelUI::CountLeftTime() {
  if (!showingTitle || !showingTitle->configData) return;
  m_lifeTime->SetText(UIUtility::HandlerQuilityTxt(
      2, TitleMgr::GetLeftTimeHM(showingTitle->getTime, showingTitle->configData->lifeTime)));
}

void TitleRightPanelUI::Update() {
  if (!showingTitle || !showingTitle->hasGot || !showingTitle->configData) return;
  // Starts the countdown again after hiding the panel has cancelled it, without another Show.
  if (showingTitle->configData->lifeTime != 0) OpenTimer();
}

bool TitleRightPanelUI::ClickJudge() {
  if (!showingTitle || showingTitle->hasGot) return true;
  // The message tells the player why the switch does not stay on; the caller uses the false result
  // to put it back.
  AlertMgr::Inst().ShowMsg(kMsgNotOwned);
  return false;
}

void TitleRightPanelUI::OnToggleShowTitle() {
  if (m_settingByCode) return;
  if (!ClickJudge()) {
    SetQuietly(m_toggleShowTitle, false);
    return;
  }
  TitleMgr& titles = TitleMgr::Inst();
  const int shown = Attribute(PlayerAttr::P_USE_TITLE);
  if (!m_toggleShowTitle->IsOn()) {
    // With no title shown there is nothing to hide, so no request goes out.
    if (!titles.hasSendMsg && shown != 0) {
      titles.NetHideTitle(showingTitle->id);
      titles.hasSendMsg = true;
    }
    return;
  }
  if (!titles.hasSendMsg && shown != showingTitle->id) {
    if (shown != 0) {
      // The question is answered later, and until then the other title is still the one shown, so
      // the switch must not stay on.
      SetQuietly(m_toggleShowTitle, false);
      AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgSwapShown, {this, &TitleRightPanelUI::ShowAnswered},
                            titles.GetTitleName(titles.GetTitleObject(shown)), titles.GetTitleName(showingTitle));
    } else {
      titles.NetShowTitle(showingTitle->id);
      titles.hasSendMsg = true;
    }
  }
  // A new title is reported as looked at once its switch is turned on, even if no request was
  // sent.
  if (showingTitle->isNew) titles.LookTitle(showingTitle->id, true);
}

void TitleRightPanelUI::ShowAnswered(AlertReturnType answer) {
  // Any answer but OK changes nothing, since the switch was already put back before the question.
  if (answer != AlertReturnType::OK || !showingTitle) return;
  TitleMgr::Inst().NetShowTitle(showingTitle->id);
  TitleMgr::Inst().hasSendMsg = true;
}

std::string TitleRightPanelUI::AttributesText(const TitleItemData& title) {
  List<std::string> parts;
  if (title.configData) {
    for (const auto& entry : title.configData->attribute) {
      if (entry.type == 0) continue;
      const auto row = ConfigMgr::GetAttributeAttributeCfg(entry.type);
      if (!row) continue;
      parts.Add(row->name + kBonusOpen + ToText(entry.value) + kBonusClose);
    }
  }
  // Two attributes, Attack 50 and Defence 20, give "Attack[48e127]+50[-],Defence[48e127]+20[-]".
  return Join(parts, ",");
}

void TitleRightPanelUI::OnToggleUseTitle() {
  if (m_settingByCode) return;
  if (!ClickJudge()) {
    SetQuietly(m_toggleUseTitle, false);
    return;
  }
  TitleMgr& titles = TitleMgr::Inst();
  const int worn = Attribute(PlayerAttr::P_ADDATTR_TITLE);
  if (!m_toggleUseTitle->IsOn()) {
    if (!titles.hasSendMsg && worn != 0) {
      titles.NetCancelTitle(showingTitle->id);
      titles.hasSendMsg = true;
    }
    return;
  }
  if (!titles.hasSendMsg && worn != showingTitle->id) {
    const Ptr<TitleItemData> current = worn != 0 ? titles.GetTitleObject(worn) : nullptr;
    // The player is asked only when the worn title is found and has an attrsRow of at least 1;
    // otherwise the request goes out directly.
    if (worn == 0 || !current || current->attrsRow < 1) {
      titles.NetUseTitle(showingTitle->id);
      titles.hasSendMsg = true;
    } else {
      SetQuietly(m_toggleUseTitle, false);
      AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgSwapWorn, {this, &TitleRightPanelUI::UseAnswered},
                            AttributesText(*current), AttributesText(*showingTitle));
    }
  }
  if (showingTitle->isNew) titles.LookTitle(showingTitle->id, true);
}

void TitleRightPanelUI::UseAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK || !showingTitle) return;
  TitleMgr::Inst().NetUseTitle(showingTitle->id);
  TitleMgr::Inst().hasSendMsg = true;
}

}  // namespace kelm
