/*
 * Sets the bubble's text and then fits the background to it. The text goes in first because the
 * height is worked out from its new size: 100 high gives a background of 150 with the text at 140,
 * and 20 high gives the least height, 80, with the text at 70.
 */
#include "features/tasks/npc/NpcBubble.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {

COMPONENT(NpcBubble, Component, FIELDS(m_talkContent, m_bg));

constexpr float kMargins = 50;
constexpr float kLeastHeight = 80;
constexpr float kTopMargin = 10;

void NpcBubble::SetData(const std::string& text) {
  m_talkContent->SetText(text);
  const float height = std::max(m_talkContent->Size().y + kMargins, kLeastHeight);
  m_bg->SetDimensions({m_bg->Dimensions().x, height});
  m_talkContent->GetNode()->SetLocalY(height - kTopMargin);
}

}  // namespace kelm
