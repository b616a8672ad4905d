/*
 * Shows a menu of four toggles and, in its place, a reader for the longer texts behind them. Init
 * ties the toggles to UpdateBtnStatus, which decides which buttons can be pressed, and Open starts
 * each visit with every toggle off. An arrow leads through ShowTerms to UpdateTermContent, which
 * fills the list, while GetSizeDel measures rows with a spare item. Start writes the choices to
 * SettingData, closes the window and then calls back whoever opened it.
 */
#include "login/windows/LoginTermUIMgr.h"

#include "base/Text.h"
#include "config/tables/Login.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/settings/SettingData.h"
#include "login/notifications/LocalPushMgr.h"
#include "login/wwwLoad.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {
namespace {

// Rows of the downloaded login texts.
constexpr int kPrivacyTerms = 10001;
constexpr int kServiceTermsBeginning = 10002;
constexpr int kServiceTermsMiddle = 10003;
constexpr int kServiceTermsEnd = 10004;

// Only what the site says now can be agreed to, so the packed table does not stand in for it.
std::string DownloadedText(int rowId) {
  // Until the download has arrived, and for a row that it lacks, the text is empty. ShowTerms then
  // gets no lines from it.
  if (!wwwLoad::msInst || !wwwLoad::msInst->loginErrorTable) return {};
  const Row<LoginErrorConfig> row = wwwLoad::msInst->loginErrorTable->GetData(rowId);
  return row ? row->content : "";
}

void Enable(const Ref<Button>& button, bool enabled) { UIUtility::SetUIItemState(button, !enabled, enabled); }

}  // namespace

COMPONENT(termItemContent, BaseItem, FIELDS(m_content));

void termItemContent::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ref<sp2dUIGridView> view = Cast<ListItemContainer>(m_Container)->gridView();
  // The cell takes the measured height plus the spacing of the view: a text 40 high with a spacing
  // of 5 takes up 45.
  const Vec2 size = Measure(Data<std::string>());
  view->ModifyCellPositionByYAxisOneCol(size + Vec2(0, view->spacing), m_Index, 0);
}

Vec2 termItemContent::Measure(const std::string& text) {
  m_content->SetText(text);
  // Inactive nodes count too, because m_getSizeItem is measured without being shown.
  return SubtreeBounds(OwnNode(), Inactive::Include).size;
}

COMPONENT(LoginTermUIMgr, IWin,
          FIELDS(m_termsMenu, m_termsContent, m_personalInfoTerm, m_serviceTerm, m_pushReceive, m_nightPush,
                 m_personalArrow, m_serviceArrow, m_pushArrow, m_nightPushArrow, m_closeBtn, m_startBtn, m_allAgreeBtn,
                 m_contentListContainer, m_contentScrollbar, m_sureBtn, m_getSizeItem, isTestString, testString));

bool LoginTermUIMgr::Init() {
  m_startBtn->clicked += {this, &LoginTermUIMgr::OnStartBtn};
  m_allAgreeBtn->clicked += {this, &LoginTermUIMgr::OnAllAgreeBtn};
  m_closeBtn->clicked += {this, &LoginTermUIMgr::OnCloseBtn};
  m_personalArrow->clicked += {this, &LoginTermUIMgr::OnPersonalInfoArrow};
  m_serviceArrow->clicked += {this, &LoginTermUIMgr::OnServiceArrow};
  m_pushArrow->clicked += {this, &LoginTermUIMgr::OnPushArrow};
  m_nightPushArrow->clicked += {this, &LoginTermUIMgr::OnNightPushArrow};
  m_sureBtn->clicked += {this, &LoginTermUIMgr::OnSureBtn};
  for (const Ref<Toggle>& toggle : Toggles()) toggle->changed += {this, &LoginTermUIMgr::UpdateBtnStatus};
  return true;
}

void LoginTermUIMgr::Register() { UpdateBtnStatus(); }

void LoginTermUIMgr::Open(const Ptr<IWinParam>& winParam) {
  ltp = As<LoginTermIndexParam>(winParam);
  // An agreement given on an earlier visit must not carry over, so the player has to agree again
  // each time.
  for (const Ref<Toggle>& toggle : Toggles()) toggle->SetOn(false);
  UpdateBtnStatus();
  IWin::Open(winParam);
}

List<Ref<Toggle>> LoginTermUIMgr::Toggles() const {
  return {m_personalInfoTerm, m_serviceTerm, m_pushReceive, m_nightPush};
}

void LoginTermUIMgr::UpdateBtnStatus() {
  // Only the two terms are needed to start. With both on and the night toggle off, Start and All
  // agree can both be pressed; with all four on, only Start can.
  const bool required = m_personalInfoTerm->IsOn() && m_serviceTerm->IsOn();
  const bool all = required && m_pushReceive->IsOn() && m_nightPush->IsOn();
  Enable(m_startBtn, required);
  Enable(m_allAgreeBtn, !all);
}

void LoginTermUIMgr::OnAllAgreeBtn() {
  for (const Ref<Toggle>& toggle : Toggles()) toggle->SetOn(true);
}

void LoginTermUIMgr::OnStartBtn() {
  SettingData& settings = SettingData::Inst();
  settings.readLoginTerm = true;
  settings.readPushInfo = false;  // The settings window has yet to tell the platform.
  // The choices are stored before PushNotice and the callback run, so both find them in place.
  settings.pushEnable = m_pushReceive->IsOn();
  settings.nightPushEnable = m_nightPush->IsOn();
  LocalPushMgr::Inst().PushNotice();

  // Kept in a local so that the callback does not depend on the window's own member after Close.
  // It is null when Open was given no parameter of this type, and then nobody is called.
  const Ptr<LoginTermIndexParam> opener = ltp;
  if (UIMgr::Inst().GetWinShow(WinID::LoginTerm)) UIMgr::Inst().Close(WinID::LoginTerm);
  if (opener) opener->callBack(opener->index);
}

void LoginTermUIMgr::OnCloseBtn() { UIMgr::Inst().Close(WinID::LoginTerm); }

void LoginTermUIMgr::OnPersonalInfoArrow() { ShowTerms({kPrivacyTerms}); }

// The three rows are appended in this order and read as one text.
void LoginTermUIMgr::OnServiceArrow() { ShowTerms({kServiceTermsBeginning, kServiceTermsMiddle, kServiceTermsEnd}); }

void LoginTermUIMgr::OnPushArrow() { ShowTerms({}); }

void LoginTermUIMgr::OnNightPushArrow() { ShowTerms({}); }

void LoginTermUIMgr::OnSureBtn() { ShowMenu(true); }

void LoginTermUIMgr::ShowMenu(bool menu) {
  m_termsMenu->SetActive(menu);
  m_termsContent->SetActive(!menu);
}

void LoginTermUIMgr::ShowTerms(std::initializer_list<int> rowIds) {
  ShowMenu(false);
  List<std::string> lines;
  for (const int rowId : rowIds) {
    // Each line becomes an item of its own and blank lines vanish: "A\n\nB" gives two items.
    for (const std::string& line : Split(DownloadedText(rowId), '\n', EmptyPieces::Drop)) {
      lines.Add(Utility::changeEnterString(line));
    }
  }
  UpdateTermContent(std::move(lines));
}

void LoginTermUIMgr::UpdateTermContent(List<std::string> lines) {
  // A single test text is not enough to replace the terms; it takes two or more. The read flags
  // are then cleared, so a trial does not count as an agreement.
  if (isTestString && testString.Count() > 1) {
    lines.Clear();
    for (const std::string& text : testString) lines.AddAll(Split(text, '\n'));
    SettingData::Inst().readLoginTerm = false;
    SettingData::Inst().readPushInfo = false;
  }

  const Ref<sp2dUIGridView> view = m_contentListContainer->gridView();
  // Set before the items are shown, so that the view can ask for the height of each row.
  view->cellSizeDelegate = {this, &LoginTermUIMgr::GetSizeDel};
  m_contentListContainer->ShowNewItems(lines, ItemContainer::kNone);
  // One unit of slack keeps the bar away when the text just fits: with 500 visible, a length of
  // 501 hides it and 502 shows it.
  m_contentScrollbar->SetActive(view->ContentLength() > view->VisibleAreaLength() + 1);
}

Vec2 LoginTermUIMgr::GetSizeDel(const Ref<sp2dUIGridView>&, int row, int) {
  // A row without a text gets no size instead of being measured.
  const auto line = As<std::string>(m_contentListContainer->m_ItemDatas.GetOr(row));
  return line ? m_getSizeItem->Measure(*line) : Vec2(0);
}

}  // namespace kelm
