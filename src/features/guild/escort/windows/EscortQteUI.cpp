#include "features/guild/escort/windows/EscortQteUI.h"

#include <algorithm>

#include "core/time/GameTimer.h"
#include "core/utility/Collections.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/escort/QteParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kSymbols = 5;
constexpr int kMsgTooSlow = 100405;
constexpr int kMsgOutOfTurn = 100406;
constexpr float kEffectSeconds = 0.5f;
constexpr float kCloseDelay = 0.5f;
// A lost round stays longer: the player, still pressing the row at her pace, would otherwise tap the main screen
// beneath with the presses that follow the one that lost, before she has read why.
constexpr float kLostCloseDelay = 1.5f;
// An area too small for the buttons would have the placement draw for ever; past this many draws a button may touch
// another.
constexpr int kPlacementDraws = 64;

constexpr std::string_view kNextButton = "efx990005";
constexpr std::string_view kRightPress = "efx990006";
constexpr std::string_view kSuccess = "efx990007";
constexpr std::string_view kFailure = "efx990007_1";

}  // namespace

COMPONENT(EscortQteBtnItemUI, BaseItem, FIELDS(iconObj, effectPos), OPTIONAL(bgBtn), HANDLERS(bgBtn_OnClick));
COMPONENT(EscortQteUI, IWin, FIELDS(showItemContainer, clickItemContainer, progressBar, failEffectPos),
          OPTIONAL(centerPos, extent, oneSize));

void EscortQteBtnItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto item = As<QteItem>(data);
  if (!item || item->index < 0 || item->index >= kSymbols) return;
  UIUtility::SetCommonIcon(iconObj, item->isGray ? grayIcons[item->index] : normalIcons[item->index]);
  GetNode()->SetLocalPosition(item->pos);
}

void EscortQteBtnItemUI::bgBtn_OnClick() {
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, m_Data);
}

bool EscortQteUI::Init() {
  clickItemContainer->m_selIndexRes += {this, &EscortQteUI::SelIndexRes};
  return true;
}

void EscortQteUI::Open(const Ptr<IWinParam>& winParam) {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  const auto param = As<QteParam>(winParam);
  mParam = param;
  if (!param) return;
  isRetn = false;
  closeDelay = 0;
  // The last round's closing, still to come, is not this round's.
  GameTimer::Inst().DelCallBack({this, &EscortQteUI::InvokeClose});
  showList.Clear();
  clickList.Clear();
  randomList.Clear();
  clickIndex = 0;

  const int count = std::clamp(param->showCount, 0, kSymbols);
  Utility::getRandArray(randomList, 0, count, count);
  for (const int symbol : randomList) {
    const auto shown = showList.Add(New<QteItem>());
    shown->index = symbol;
    shown->isGray = true;
    const auto button = New<QteItem>();
    button->index = symbol;
    button->pos = FreePlace();
    clickList.Add(button);
  }
  showItemContainer->GetNode()->SetActive(true);
  clickItemContainer->GetNode()->SetActive(true);
  showItemContainer->ShowNewItems(showList);
  clickItemContainer->ShowNewItems(clickList);
  showTime = 0;
  ShowProgress(0);
  ShowBtnEffect(0);
}

Vec3 EscortQteUI::FreePlace() {
  const auto draw = [&] {
    const float x = static_cast<float>(Utility::getRandData(static_cast<int>(-extent.x), static_cast<int>(extent.x)));
    const float y = static_cast<float>(Utility::getRandData(static_cast<int>(-extent.y), static_cast<int>(extent.y)));
    return Vec3(x + centerPos.x, y + centerPos.y, 0);
  };
  Vec3 place = draw();
  for (int tries = 1; tries < kPlacementDraws; ++tries) {
    const bool taken =
        std::ranges::any_of(clickList, [&](const Ptr<QteItem>& placed) { return isOverlap(placed->pos, place); });
    if (!taken) break;
    place = draw();
  }
  return place;
}

bool EscortQteUI::isOverlap(Vec3 a, Vec3 b) const {
  return std::abs(a.x - b.x) <= oneSize.x && std::abs(a.y - b.y) <= oneSize.y;
}

void EscortQteUI::Update() {
  if (mParam && !isRetn) ShowProgress(Clock::DeltaTime());
}

void EscortQteUI::ShowProgress(float dt) {
  if (!mParam) return;
  // Without any time the game is lost at once, rather than never.
  const float value = mParam->outTime > 0 ? 1 - showTime / static_cast<float>(mParam->outTime) : 0;
  progressBar->SetValue(std::max(value, 0.0f));
  if (value <= 0) {
    // A round lost while the player only watched would otherwise go without a word. The window stays a moment, as it
    // does after a press, so that a tap already on its way lands on it and not on the main screen beneath.
    if (!isRetn) AlertMgr::Inst().ShowMsg(kMsgTooSlow);
    Report(false);
    CloseAfter(kLostCloseDelay);
    return;
  }
  showTime += dt;
}

void EscortQteUI::Report(bool isSuccess) {
  if (isRetn) return;
  isRetn = true;
  if (mParam && mParam->closeRetn) mParam->closeRetn(mParam->showCount, isSuccess);
}

void EscortQteUI::SelIndexRes(int index, const Any&) { JudgeError(index); }

void EscortQteUI::CloseAfter(float seconds) {
  closeDelay = seconds;
  GameTimer::Inst().DelCallBack({this, &EscortQteUI::InvokeClose});
  GameTimer::Inst().AddCallBack({this, &EscortQteUI::InvokeClose}, seconds);
}

void EscortQteUI::JudgeError(int i) {
  // A press on a round already decided is one of a run of presses still under way: the window waits for its end.
  if (isRetn && closeDelay > 0) return CloseAfter(closeDelay);
  if (isRetn || !mParam || !TakesPresses()) return;
  auto& effects = UIEffectMgr::Inst();
  if (i == clickIndex) {
    if (i < mParam->showCount - 1) {
      if (i < showList.Count()) showList[i]->isGray = false;
      showItemContainer->ShowItems(showList);
      ShowBtnEffect(clickIndex + 1);
    } else {
      Report(true);
      effects.CreateEffect(std::string(kSuccess), GetNode()->Position() + Vec3(0, 0, -10), kEffectSeconds);
      CloseAfter(kCloseDelay);
    }
    if (const auto cell = showItemContainer->CellAt<EscortQteBtnItemUI>(i)) {
      effects.CreateEffect(std::string(kRightPress), cell->effectPos, kEffectSeconds);
    }
  } else {
    AlertMgr::Inst().ShowMsg(kMsgOutOfTurn);
    Report(false);
    effects.CreateEffect(std::string(kFailure), failEffectPos, kEffectSeconds);
    CloseAfter(kLostCloseDelay);
  }
  ++clickIndex;
}

void EscortQteUI::ShowBtnEffect(int i) {
  if (btnEffect) UIEffectMgr::Inst().RemoveEffect(btnEffect);
  if (const auto cell = clickItemContainer->CellAt<EscortQteBtnItemUI>(i)) {
    btnEffect = UIEffectMgr::Inst().CreateEffect(std::string(kNextButton), cell->effectPos);
  }
}

void EscortQteUI::InvokeClose() { UIMgr::Inst().Close(WinID::Qte); }

void EscortQteUI::Close() { GetNode()->SetActive(false); }

// Closing before a result counts as failure, so the opener hears exactly one result.
void EscortQteUI::UnRegister() {
  if (mParam && !isRetn) Report(false);
  GameTimer::Inst().DelCallBack({this, &EscortQteUI::InvokeClose});
  if (btnEffect) UIEffectMgr::Inst().RemoveEffect(btnEffect);
  IWin::UnRegister();
}

}  // namespace kelm
