/*
 * Turns a message id, a plain text or a server's return code into a window that UIMgr opens. The
 * overloads lead into one another: texts are looked up and filled, an AlertType becomes a pair of
 * buttons, and the last Show puts it all into an AlertParam. AlertType::MSG leaves that path early
 * and becomes a floating message. The special forms further down build their own parameters. Init
 * hooks the class up to Refusal, whose alerts and messages then come here.
 */
#include "ui/framework/AlertMgr.h"

#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "core/DeveloperFlags.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "hud/loading/LoadingMgr.h"
#include "net/Refusal.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertMapNav.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/utility/Formats.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kMsgNotEnoughGold = 100222;
constexpr int kMsgNotEnoughOfCurrency = 100254;  // Takes the currency's icon, and offers to get more.

struct Message {
  std::string title;
  std::string content;
};

// The table holds the sound's number as text; an empty cell means no sound.
void PlaySound(const std::string& audio) {
  if (!audio.empty()) AudioMgr::Inst().PlayAudioUI(Utility::ToInt(audio), 0);
}

// Plays the message's sound, and gives its texts.
Message Announce(int configId, AlertMgr::Arguments args) {
  // The content is looked up whether or not the row is found; title and sound need the row.
  // Escapes are undone after the arguments are filled in, so those inside an argument are undone
  // too.
  Message message{.content = Utility::changeEnterString(Utility::getMsgContentFromList(configId, args))};
  if (const auto row = ConfigMgr::GetMsgMsgCfg(configId)) {
    message.title = Utility::changeEnterString(Utility::getMsgTitleFromId(configId));
    PlaySound(row->audio);
  }
  return message;
}

// The same for a return code. One without a row is given one.
Ptr<MsgErrorConfig> AnnounceError(int codeId) {
  // Comes before the lookup, so that the indicator also ends for a code without a row.
  LoadingMgr::Inst().CloseChrysanthenum();
  if (const auto row = ConfigMgr::GetMsgErrorCfg(codeId)) {
    PlaySound(row->audio);
    return row;
  }
  // This row is made afresh and not added to the table. Code 77, for example, reads "error:77".
  const auto unknown = New<MsgErrorConfig>();
  unknown->content = Format("error:{0}", codeId);
  unknown->alertType = static_cast<int>(AlertType::OK);
  return unknown;
}

void OfferMore(RichTextSpecialIcon currency, const Delegate<void()>& getMore) {
  // The answer may come after this function has returned, so the lambda keeps its own copy of
  // getMore rather than the reference.
  const auto onAnswer = [getMore](AlertReturnType answer) {
    if (answer == AlertReturnType::GOTO) getMore();
  };
  AlertMgr::Inst().Show(AlertType::CANCLEGOTO, kMsgNotEnoughOfCurrency, onAnswer, Format("/ig{0:D}", currency));
}

void OpenPurchase() { CurrencyMgr::OpenTopUp(CurrencyType::Diamond); }

void OpenGoldOffer() { CurrencyMgr::OpenTopUp(CurrencyType::Gold); }

}  // namespace

bool AlertMgr::Init() {
  Refusal::showAlert = {this, [this](int32_t code) { ShowSrvRtnError(code); }};
  Refusal::showMessage = {this, &AlertMgr::ShowSrvRtnErrorMsg};
  return true;
}

void AlertMgr::Show(AlertType alertType, int configId) { ShowList(alertType, configId, nullptr, {}); }

// The span only views the caller's arguments, which may be temporaries, so they are used up here
// and not kept for the dialog.
void AlertMgr::ShowList(AlertType alertType, int configId, AlertCallback callback, Arguments args) {
  const Message message = Announce(configId, args);
  Show(alertType, std::string_view(message.title), std::string_view(message.content), std::move(callback));
}

void AlertMgr::ShowList(AlertReturnType alertType1, AlertReturnType alertType2, int configId, AlertCallback callback,
                        bool isShowClose, bool closeByOther, Arguments args) {
  const Message message = Announce(configId, args);
  Show(alertType1, alertType2, message.title, message.content, std::move(callback), AlertReturnType::NONE, 0,
       isShowClose, closeByOther);
}

void AlertMgr::Show(AlertType alertType, std::string_view sContent) { Show(alertType, "", sContent); }

// Lets a bare nullptr mean no callback. Without this overload it could also be taken for the text
// of the overload with a title.
void AlertMgr::Show(AlertType alertType, std::string_view content, std::nullptr_t) {
  ShowList(alertType, content, nullptr, {});
}

void AlertMgr::ShowList(AlertType alertType, std::string_view content, AlertCallback callback, Arguments args) {
  Show(alertType, "", Utility::changeEnterString(Utility::FillPlaceholders(content, args)), std::move(callback));
}

void AlertMgr::Show(AlertType alertType, std::string_view title, std::string_view sContent, AlertCallback callback,
                    AlertReturnType timeType, int leftTime) {
  if (alertType == AlertType::MSG) {
    const auto param = New<MsgParam>();
    param->content = sContent;
    Log::Info(">>>Msg={0}", sContent);
    UIMgr::Inst().Open(WinID::Msg, param);
    return;
  }
  // Both start as NONE because GetAlertRetnType leaves them alone for a type it does not know. OK
  // gives OK and NONE, so one button; CANCELANDOK gives CANCEL and OK.
  AlertReturnType first = AlertReturnType::NONE;
  AlertReturnType second = AlertReturnType::NONE;
  GetAlertRetnType(alertType, first, second);
  Show(first, second, title, sContent, std::move(callback), timeType, leftTime);
}

void AlertMgr::Show(AlertReturnType alertType1, AlertReturnType alertType2, std::string_view title,
                    std::string_view sContent, AlertCallback callback, AlertReturnType timeType, int leftTime,
                    bool isShowClose, bool closeByOther) {
  const auto param = New<AlertParam>();
  param->alertType1 = alertType1;
  param->alertType2 = alertType2;
  param->title = title;
  param->content = sContent;
  param->callback = std::move(callback);
  param->timeType = timeType;
  param->leftTime = leftTime;
  param->isShowClose = isShowClose;
  // Set before Open, so that it already holds while the window opens. Passing true changes nothing
  // here.
  if (!closeByOther) CanCloseByOther = false;
  UIMgr::Inst().Open(WinID::Alert, param);
}

void AlertMgr::GetAlertRetnType(AlertType alertType, AlertReturnType& type1, AlertReturnType& type2) const {
  using enum AlertReturnType;
  // The first of each pair goes to alertType1, the second to alertType2; hence OKANDCANCEL and
  // CANCELANDOK differ only in order.
  static const Dict<AlertType, std::pair<AlertReturnType, AlertReturnType>> kButtons = {
      {AlertType::OK, {OK, NONE}},
      {AlertType::CANCEL, {CANCEL, NONE}},
      {AlertType::OKANDCANCEL, {OK, CANCEL}},
      {AlertType::CANCELANDOK, {CANCEL, OK}},
      {AlertType::RETRY, {RETRY, NONE}},
      {AlertType::CANCELPAY, {CANCEL, PAY}},
      {AlertType::CANCLEGOTO, {CANCEL, GOTO}},
      {AlertType::CANCELEXIT, {CANCEL, EXIT}},
      {AlertType::REFUSE_AGREE, {REFUSE, AGREE}},
      {AlertType::CANCELUNLOCK, {CANCEL, UNLOCK}},
      {AlertType::CANCELANDRETRY, {CANCEL, RETRY}},
      {AlertType::NOANDYES, {NO, YES}},
      {AlertType::YESANDNO, {YES, NO}},
  };
  if (const auto* buttons = kButtons.Find(alertType)) std::tie(type1, type2) = *buttons;
}

std::string AlertMgr::ShowSrvRtnErrorList(int codeId, AlertCallback callback, Arguments args) {
  const auto row = AnnounceError(codeId);
  const std::string content = Utility::FillPlaceholders(row->content, args);
  // The row's alertType only chooses between two forms: 0 floats and so drops the callback, and
  // any other number gives a dialog with OK alone.
  Show(row->alertType != 0 ? AlertType::OK : AlertType::MSG, "", content, std::move(callback));
  return content;
}

void AlertMgr::ShowSrvRtnErrorMsg(int codeId) { Show(AlertType::MSG, AnnounceError(codeId)->content); }

void AlertMgr::ShowMoneyNoEnough(RichTextSpecialIcon moneyType) {
  Delegate<void()> getMore;
  // For any other currency getMore stays empty, yet the dialog is still shown.
  if (moneyType == RichTextSpecialIcon::Gold) getMore = &OpenGoldOffer;
  if (moneyType == RichTextSpecialIcon::Diamond) getMore = &OpenPurchase;
  OfferMore(moneyType, getMore);
}

// Gold gets a mere message here, while the overload above offers a top-up for it. Both kinds of
// diamond lead to the same purchase, and any other number shows nothing.
void AlertMgr::ShowMoneyNoEnough(int moneyType) {
  const auto currency = static_cast<CurrencyType>(moneyType);
  if (currency == CurrencyType::Gold) ShowMsg(kMsgNotEnoughGold);
  if (currency == CurrencyType::BindDiamond) OfferMore(RichTextSpecialIcon::BindDiamond, &OpenPurchase);
  if (currency == CurrencyType::Diamond) OfferMore(RichTextSpecialIcon::Diamond, &OpenPurchase);
}

void AlertMgr::ShowEditor(std::string_view sContent) {
  if (ModuleList::debug) Show(AlertType::MSG, sContent);
}

void AlertMgr::ShowRoleDel(std::string_view title, std::string_view sContent, std::string_view rolename,
                           AlertCallback callback) {
  const auto param = New<AlertParam>();
  // Shares the alert window with the ordinary dialogs, told apart by alertUIType; the button types
  // keep AlertParam's defaults.
  param->alertUIType = AlertUIType::RoleDel;
  param->title = title;
  param->content = sContent;
  param->rolename = rolename;
  param->callback = std::move(callback);
  UIMgr::Inst().Open(WinID::Alert, param);
}

void AlertMgr::ShowInstanceRelive(int instanceid) {
  const auto instance = ConfigMgr::GetDuplicateDuplicateCfg(instanceid);
  if (!instance) return;
  const auto map = ConfigMgr::GetMapMapCfg(instance->sceneResource);
  // Only a map with a positive reviveTime gets the window; at 0, or if either row is missing,
  // nothing happens.
  if (!map || map->reviveTime <= 0) return;
  const auto param = New<InstanceReliveParam>();
  param->instanceid = instanceid;
  UIMgr::Inst().Open(WinID::InstanceRelive, param);
}

void AlertMgr::ShowMapNav(std::string_view mapName, int sceneId, Vec3 mapPoint, enumMapFindCrossType crossType,
                          ThroughType throughType, int targetId, AlertCallback callback, int flyReelNum,
                          int coastReelNum) {
  const auto param = New<AlertMapNavParam>();
  param->mapName = mapName;
  param->sceneId = sceneId;
  param->mapPoint = mapPoint;
  param->crossType = crossType;
  param->throughType = throughType;
  param->targetId = targetId;
  param->callback = std::move(callback);
  param->flyReelNum = flyReelNum;
  param->coastReelNum = coastReelNum;
  // The manager keeps this object and shows it directly, not by a window id. A second call puts a
  // new one in its place.
  m_mapNav = New<AlertMapNav>(param);
  m_mapNav->Show();
}

}  // namespace kelm
