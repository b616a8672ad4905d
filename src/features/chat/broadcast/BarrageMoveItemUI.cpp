#include "features/chat/broadcast/BarrageMoveItemUI.h"

#include <algorithm>

#include "core/GlobalSettings.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/broadcast/BarrageUI.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(BarrageMoveItemUI, Component, FIELDS(txt, head, barrage));

float BarrageMoveItemUI::BindData(const Ptr<ChatItem>& item, int lane) {
  currentIndex = lane;
  txt->SetText(UIUtility::HandlerQuilityTxt(2, item->name) + ": " + item->GetRichText());
  UIUtility::SetCommonIcon(
      head, UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(item->vocation), item->sex, true));
  // The head and the text together, from the line's own origin: measured so, the next line of the lane starts just
  // behind this one without touching it, and this one is gone only once the whole of it has left the screen.
  const Bounds drawn = UIUtility::GetRendererBoundsInChildren(GetNode());
  const float width = std::max(drawn.Max().x, 0.0f) - std::min(drawn.Min().x, 0.0f);
  const int screenWidth = std::max(Screen::Width(), GlobalSettings::GameWidth);
  GetNode()->SetLocalPosition({static_cast<float>(screenWidth / 2), static_cast<float>(ySize.at(lane)), 0});
  moveSize = static_cast<float>(screenWidth) + width;
  const Vec3 from = GetNode()->LocalPosition();
  RumorMgr& rumors = RumorMgr::Inst();
  Tween::MoveTo(GetNode(), {from.x - moveSize, from.y, from.z},
                {.time = rumors.ScrollSeconds(moveSize),
                 .ease = Ease::Linear,
                 .local = true,
                 .onComplete = {this, &BarrageMoveItemUI::AnimationEnd}});
  return rumors.ScrollSeconds(width);
}

void BarrageMoveItemUI::AnimationEnd() {
  if (barrage) barrage->SetCurrentState(currentIndex, true);
  GetNode()->Destroy();
}

}  // namespace kelm
