/*
 * Shows the queued shouts one at a time by peeking at the head, putting it into the box and arming
 * a timer for the next. Open and HornDate both read the head into item, then BindData takes it off
 * the queue and Show arms the next HornDate. The chain ends when HornDate finds the queue empty
 * and closes the window.
 */
#include "features/chat/broadcast/HornUI.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/broadcast/HornMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

COMPONENT(HornUI, IWin, FIELDS(text, bg, titleObj, moveObj));

namespace {

constexpr float kBoxWidth = 550;
constexpr float kOneLineBox = 70;
constexpr float kOneLineText = 30;
constexpr float kBoxPadding = 50;
constexpr float kTextLeft = 66;
constexpr float kTextBelowTop = 23;
constexpr float kTitleBelowText = 15;

std::string ShoutLine(const ChatItem& item, std::string_view colon) {
  return UIUtility::setTextColor(item.name + std::string(colon), TextType::EvaluationSS) +
         ReplaceAll(Utility::changeEnterString(item.GetRichText()), "\n", "");
}

}  // namespace

void HornUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  item = HornMgr::Inst().GetCurrentHornInfo();
  BindData();
  Show();
}

void HornUI::Close() {
  CancelCall({this, &HornUI::HornDate});
  IWin::Close();
}

// The box follows the measured text height: 28 is below 30 and gives the one-line box of 70, while
// 60 gives 60 + 50 = 110, with the text at y 110 - 23 = 87 and the title at 87 - 15 = 72.
void HornUI::BindData() {
  bg->SetDimensions({0, 0});
  const Ref<Node> textNode = text->GetNode();
  textNode->SetLocalPosition(kZero);
  // Opened on an empty queue: the box waits for its switch and then closes.
  if (!item) return;
  // Without this removal the next HornDate would find the same shout at the head again.
  HornMgr::Inst().RemoveCurrentHorn();
  text->SetText(ShoutLine(*item, " : "));
  // Measured only after SetText, since the bounds are those of the new text.
  const float height = UIUtility::GetRendererBoundsInChildren(textNode).size.y;
  const float boxHeight = height < kOneLineText ? kOneLineBox : height + kBoxPadding;
  bg->SetDimensions({kBoxWidth, boxHeight});
  textNode->SetLocalPosition({kTextLeft, static_cast<float>(TruncateToInt(boxHeight - kTextBelowTop)), -1});
  titleObj->SetLocalPosition({titleObj->LocalPosition().x, textNode->LocalPosition().y - kTitleBelowText, 0});
}

void HornUI::Show() { CallAfter(kShowSeconds, {this, &HornUI::HornDate}); }

void HornUI::HornDate() {
  CancelCall({this, &HornUI::HornDate});
  item = HornMgr::Inst().GetCurrentHornInfo();
  if (!item) return UIMgr::Inst().Close(WinID::Horn);
  BindData();
  Show();
}

void HornUI::AnimationEnd() {
  item = HornMgr::Inst().GetCurrentHornInfo();
  if (!item) return UIMgr::Inst().Close(WinID::Horn);
  HornMgr::Inst().RemoveCurrentHorn();
  text->SetText(UIUtility::HandlerQuilityTxt(2, item->name + ": ") + item->GetRichText());
  moveObj->SetLocalPosition(kZero);
}

}  // namespace kelm
