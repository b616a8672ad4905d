/*
 * Reads the tapped button's caption and the main player's place, and raises them as a PlayPosition
 * notice.
 */
#include "features/chat/extend/ChatPositionExtend.h"

#include "base/Checked.h"
#include "config/tables/Map.h"
#include "engine/scene/Registration.h"
#include "features/chat/extend/ChatExtend.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(ChatPositionExtend, Component, HANDLERS(PositionClick));

void ChatPositionExtend::PositionClick(const Ref<Node>& control) {
  const Ref<sp2dUILabel> label = control->GetComponentInChildren<sp2dUILabel>();
  const std::string caption = label ? label->GetText() : std::string();
  const Vec3 at = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  // Whole units on the ground plane: x 12.5 becomes 13 and -12.5 becomes -13, while the height is
  // dropped to 0.
  const Vec3 position{static_cast<float>(RoundHalfAway(at.x)), 0, static_cast<float>(RoundHalfAway(at.z))};
  const SceneMgr& scene = SceneMgr::Inst();
  // Without a map row the name is empty, and the notice is still raised.
  const std::string mapName = scene.mapConfig ? scene.mapConfig->mapName : std::string();
  ChatExtendNotice::Raise({enumRichTextLinkType::PlayPosition, caption, mapName, position, scene.m_sceneID});
}

}  // namespace kelm
