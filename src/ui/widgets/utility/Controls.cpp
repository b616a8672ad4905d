/*
 * Changes controls that already exist: greys them, switches their input, shows numbers as sprites,
 * finds what lies under a point and closes windows with their animations. The functions look up
 * the components below the given node on each call and keep nothing in this namespace. What must
 * outlast a call stays on the nodes, such as a label's own colours in its DataCache.
 */
#include "ui/widgets/utility/Controls.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "features/bag/BagItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/DataCache.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/windows/UIPopupWinAnimation.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgNotOpenYet = 100006;
constexpr int kMsgSoldFor = 100096;

// The label's colours are noted on the first call, before any grey is applied, and each later call
// with isGray off returns to them, even if another colour was set in between. A DataCache that is
// already on the node is taken to hold these two colours.
void SetLabelState(const Ref<sp2dUILabel>& label, bool isGray) {
  Ref<DataCache> cache = label->GetComponent<DataCache>();
  if (!cache) {
    cache = label->GetNode()->AddComponent<DataCache>();
    cache->obj1 = label->GetColor();
    cache->obj2 = label->EffectColor();
  }
  label->SetColor(isGray ? Color(UIUtility::uiLabel_color) : *Cast<Color>(cache->obj1));
  label->SetEffectColor(isGray ? Color(UIUtility::uiLabel_effectColor) : *Cast<Color>(cache->obj2));
}

// It draws from the collection of the digit before it.
void AddDigit(const Ref<Node>& container, List<Ref<Sprite>>& digits) {
  const Ref<Node> node = Node::Create(Format("item{0}", digits.Count()), container);
  node->SetLocalZ(-1);
  const auto sprite = node->AddComponent<PlainSprite>();
  if (!digits.IsEmpty()) sprite->SetCollection(digits.Last()->Collection());
  digits.Add(sprite);
}

}  // namespace

void UIUtility::SetObjState(const Ref<Node>& node, bool isGray) {
  for (const auto& sprite : node->GetComponentsInChildren<Sprite>(Inactive::Include)) {
    if (sprite->Definition()) sprite->SetGrey(isGray);
  }
  for (const auto& label : node->GetComponentsInChildren<sp2dUILabel>()) SetLabelState(label, isGray);
}

void UIUtility::SetUIItemState(const Ref<Component>& control, bool isGray, bool canClick) {
  SetObjState(control->GetNode(), isGray);
  // `canClick` matters only for a grey control, since one that is not grey gets its collider
  // switched on in any case. The control needs a BoxCollider.
  control->GetComponent<BoxCollider>()->SetEnabled(!isGray || canClick);
}

// A null button is ignored. Unlike SetObjState, this leaves the labels' colours as they are.
void UIUtility::SetPressable(const Ref<Button>& button, bool pressable) {
  if (!button) return;
  button->SetClickable(pressable);
  for (const auto& sprite : button->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include)) {
    sprite->SetGrey(!pressable);
  }
}

// Reuses the sprites that are there, adds those that are lacking and destroys the surplus. With
// the prefix "n", 305 shows the sprites "n3", "n0" and "n5". A negative number leaves the old
// display standing.
void UIUtility::SetNumObj(const Ref<Node>& container, int number, std::string_view prefix) {
  if (number < 0) return;
  List<Ref<Sprite>> digits = container->GetComponentsInChildren<Sprite>();
  int count = 0;
  for (const char digit : ToText(number)) {
    if (!digits.HasIndex(count)) AddDigit(container, digits);
    const Ref<Sprite> sprite = digits[count++];
    sprite->SetSprite(std::string(prefix) + digit);
    sprite->MakePixelPerfect();
  }
  while (digits.Count() > count) digits.RemoveLast()->GetNode()->Destroy();
  // Comes last, when the digits have their pictures and their final count.
  if (const auto grid = container->GetComponent<UIGrid>()) grid->Reposition();
}

Ref<Node> UIUtility::RaycastForUIItem(Vec2 screenPoint, const Ref<Node>& control) {
  // The control only lends its camera, for which it must have a Button. The node that is hit can
  // be another one.
  const Ref<Camera> camera = control->GetComponent<Button>()->GetCamera();
  if (!camera) return nullptr;
  const float depth = camera->farClip - camera->nearClip;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), depth, Layer::Mask(Layer::kUI));
  return hit ? hit->node : nullptr;
}

void UIUtility::CloseUIWithAnimation(const Ref<Node>& root, Delegate<void()> close) {
  List<Ref<UIAnimation>> animations = root->GetComponentsInChildren<UIAnimation>();
  for (const auto& list : root->GetComponentsInChildren<ListItemContainer>()) list->HideOutSignItems();
  // A pop-up has no exit movement, so it would never report the end of one.
  animations.RemoveIf(
      [](const Ref<UIAnimation>& animation) { return static_cast<bool>(As<UIPopupWinAnimation>(animation)); });
  // With no animation left to wait for, the window closes at once.
  if (animations.IsEmpty()) return close();

  // The longest animation comes first and carries the callback, so `close` is called from one
  // place only and the shorter ones have time to finish. It is set before OnClose starts any of
  // them.
  animations.Sort([](const auto& a, const auto& b) { return a->time > b->time; });
  animations.First()->OnExitFinish = std::move(close);
  for (const Ref<UIAnimation>& animation : animations) {
    // Tested because OnClose may run code that destroys an animation further down the list.
    if (animation) animation->OnClose();
  }
}

bool UIUtility::IsUIAnimationRunning(const Ref<Node>& root) {
  return root->GetComponentsInChildren<UIAnimation>().Exists(
      [](const auto& animation) { return animation->IsRunning; });
}

void UIUtility::WaitOpen() { AlertMgr::Inst().ShowMsg(kMsgNotOpenYet); }

void UIUtility::ShowSellPrice(const Ptr<BagItem>& item) {
  const std::string price = Utility::getCoinRichText(item->sellprice(), CurrencyType::Gold);
  // The price goes into the message first, so changeEnterString works on the finished text.
  AlertMgr::Inst().Show(AlertType::MSG, Utility::changeEnterString(Utility::getMsgContentFromId(kMsgSoldFor, price)));
}

}  // namespace kelm
