/*
 * Runs the chat window's slide as a small state machine. Open puts the node at destPos, off to the
 * left, and sets moveFlag to 1; CloseBtn sets it to 2; Update then moves the node between destPos
 * and pos for moveTime seconds. The message panel is hidden during the slide, and Finish shows it
 * and points ChatMgr at the main channel. After CloseBtn the window is closed by Update, once the
 * slide out has ended.
 */
#include "features/chat/windows/ChatUI.h"

#include "base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/extend/ChatExtend.h"
#include "features/chat/windows/ChatMain.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

COMPONENT(ChatUI, IWin, FIELDS(data, extend, moveTime), HANDLERS(CloseBtn, ShowExtend));

bool ChatUI::Init() {
  designPos = GetNode()->LocalPosition();
  return true;
}

bool ChatUI::UnInit() { return true; }

void ChatUI::Open(const Ptr<IWinParam>& winParam) {
  const Ref<Node> panel = data->GetNode();
  // Kept so that UnRegister can put the panel back where it was.
  dataLocalPostion = panel->LocalPosition();
  if (panel->IsActiveSelf()) panel->SetActive(false);
  IWin::Open(winParam);
  const float width = UIUtility::GetRendererBoundsInChildren(GetNode()).size.x;
  // It stands against the left edge of the screen, which a wider screen moves out.
  const float leftEdge = InterfaceCamera::ScreenExtents().Min().x;
  // With a design width of 1280, a left edge at -640 leaves designPos as it is, and one at -740
  // moves the window 100 further left.
  pos = designPos + Vec3(leftEdge + InterfaceCamera::kDesignWidth / 2, 0, 0);
  destPos = pos - Vec3(width, 0, 0);
  GetNode()->SetLocalPosition(destPos);
  duration = 0;
  moveFlag = 1;
}

void ChatUI::Close() {
  // CloseBtn does nothing while this is set, so it must be cleared here for the next opening.
  isCloseing = false;
  moveFlag = 0;
  duration = 0;
  IWin::Close();
}

// Coming back skips the slide: the panel and its channel are shown at once.
void ChatUI::ReShow() {
  IWin::ReShow();
  Finish();
}

void ChatUI::Register() {
  RichTextManager::Inst().AddEventListener(enumRichTextLinkType::Team, {this, &ChatUI::RefreshData});
}

void ChatUI::UnRegister() {
  const Ref<Node> panel = data->GetNode();
  if (panel->IsActiveSelf()) {
    panel->SetLocalPosition(dataLocalPostion);
    panel->SetActive(false);
  }
  GetNode()->SetLocalPosition(pos);
  RichTextManager::Inst().RemoveEventListener(enumRichTextLinkType::Team, {this, &ChatUI::RefreshData});
}

void ChatUI::Update() {
  if (moveFlag == 0) {
    // CloseBtn sets moveFlag but not the time, and relies on this zero for a slide out that starts
    // at the beginning.
    duration = 0;
    return;
  }
  duration += Clock::DeltaTime();
  const bool in = moveFlag == 1;
  if (duration <= moveTime) {
    // With moveTime at 0.3, 0.15 s gives 0.5, halfway between the two places.
    const float part = duration / moveTime;
    GetNode()->SetLocalPosition(in ? Lerp(destPos, pos, part) : Lerp(pos, destPos, part));
    return;
  }
  duration = moveTime;
  moveFlag = 0;
  // Both slides end at pos, so a closed window is left at its shown place, and Open moves it out
  // again.
  GetNode()->SetLocalPosition(pos);
  if (in) return Finish();
  UIMgr::Inst().Close(WinID::Chat);
}

void ChatUI::CloseBtn() {
  if (isCloseing) return;
  isCloseing = true;
  extend->GetNode()->SetActive(false);
  data->GetNode()->SetActive(false);
  moveFlag = 2;
}

void ChatUI::ShowExtend() { extend->GetNode()->SetActive(true); }

void ChatUI::Finish() {
  data->GetNode()->SetActive(true);
  ChatMgr::Inst().SetCacheLibrary(ChatMgr::Inst().mainType);
}

// The link's param is the leader's id as a decimal number; a link whose param does not parse is
// ignored.
void ChatUI::RefreshData(const Any& argument) {
  const auto click = As<RichTextCallBack>(argument);
  if (!click) return;
  const auto leader = ParseUInt64(click->param);
  if (!leader) return;
  UITeamMgr::Inst().RequestApplyJoin(*leader);
}

}  // namespace kelm
