/*
 * Shows queued fireworks one at a time as scrolling text. Open takes the first entry off the queue
 * and starts its scroll after a short rest; when a scroll ends, AnimationEnd takes the next and
 * starts it without a rest. The screen effect is not played here but requested through the
 * Firework event, which FireworkEffect answers.
 */
#include "features/chat/broadcast/FireworkUI.h"

#include "base/Text.h"
#include "config/tables/Efx.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/settings/SettingData.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(FireworkUI, IWin, FIELDS(m_moveObj, m_bgSpr, text));

namespace {

constexpr float kRest = 0.5f;

void RaiseFirework(FireworkMgr::FireworkRetnType type, Any obj = {}) {
  const auto notice = New<FireworkMgr::FireworkRetnObj>();
  notice->type = type;
  notice->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Firework, notice);
}

}  // namespace

bool FireworkUI::Init() {
  destroyFlag = false;
  return IWin::Init();
}

void FireworkUI::Register() { destroyFlag = false; }

void FireworkUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  destroyFlag = false;
  fireworkItem = FireworkMgr::Inst().GetCurrentFireworkInfo();
  // The queue can be empty by the time the window opens; SetFirework reads fireworkItem without a
  // test, so it must not be reached then.
  if (!fireworkItem) return UIMgr::Inst().Close(WinID::Firework);
  // The entry leaves the queue as soon as it is shown, and fireworkItem keeps it for SetFirework.
  // Left in place, it would be found again when the scroll ends.
  FireworkMgr::Inst().RemoveCurrentFirework();
  SetFirework();
  CallAfter(kRest, {this, &FireworkUI::FirstScroll});
}

void FireworkUI::Close() {
  // While this is set StartScroll returns at once, so no new scroll begins during the close.
  destroyFlag = true;
  CancelCall({this, &FireworkUI::FirstScroll});
  Tween::Stop(m_moveObj);
  IWin::Close();
}

void FireworkUI::SetFirework() {
  const auto row = ConfigMgr::GetEfxEffectCfg(fireworkItem->firewokeEffectId);
  // The player's own firework is known by the sender's name, and its effect plays even when those
  // of others are hidden. The setting affects the effect alone: the greeting scrolls either way.
  const bool own = fireworkItem->senderName == GameData::playerProperty()->name;
  if (!SettingData::Inst().hideFireworkOtherPlayer || own) {
    // The row is named by the sender's item: a missing one costs the effect, not the strip.
    if (row) {
      RaiseFirework(FireworkMgr::FireworkRetnType::ShowFirework, row->effect);
    } else {
      Log::Warning("No effect row {0} for a firework", fireworkItem->firewokeEffectId);
    }
  }
  text->SetText(UIUtility::setTextColor(fireworkItem->senderName + " : ", TextType::EvaluationSS) +
                ReplaceAll(Utility::changeEnterString(fireworkItem->content), "\n", ""));
  // StartScroll moves the node relative to where it stands, so each firework must begin from the
  // same place, not from where the last one ended.
  m_moveObj->SetLocalPosition(kZero);
}

void FireworkUI::FirstScroll() {
  CancelCall({this, &FireworkUI::FirstScroll});
  StartScroll();
}

void FireworkUI::StartScroll() {
  if (destroyFlag) return;
  // The width of the strip plus that of the text: with 600 and 200 the node moves 800 to the left.
  // The text must already be set, or the wrong width is measured.
  const float distance = m_bgSpr->Dimensions().x + UIUtility::GetRendererBoundsInChildren(text->GetNode()).size.x;
  const Vec3 from = m_moveObj->LocalPosition();
  Tween::MoveTo(m_moveObj, {from.x - distance, from.y, from.z},
                {.time = RumorMgr::Inst().ScrollSeconds(distance),
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = {this, &FireworkUI::AnimationEnd}});
}

void FireworkUI::AnimationEnd() {
  fireworkItem = FireworkMgr::Inst().GetCurrentFireworkInfo();
  if (!fireworkItem) {
    RaiseFirework(FireworkMgr::FireworkRetnType::CloseFirework);
    return UIMgr::Inst().Close(WinID::Firework);
  }
  FireworkMgr::Inst().RemoveCurrentFirework();
  SetFirework();
  StartScroll();
}

}  // namespace kelm
