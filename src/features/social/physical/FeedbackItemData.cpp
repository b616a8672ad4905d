/*
 * Turns a SocialItem into one line of text with the friend's name and a local time; other data
 * leaves the label as it was.
 */
#include "features/social/physical/FeedbackItemData.h"

#include "base/DateTime.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "features/social/SocialItem.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FeedbackItemData, BaseItem, FIELDS(m_log));

void FeedbackItemData::BindData(const Any& data) {
  if (const auto entry = As<SocialItem>(data)) {
    m_friendName = entry->name;
    m_receiveTime = entry->PlyTime;
    // In the device's zone, as the player reads a clock.
    const TimeSpan zone = Clock::Now() - Clock::UtcNow();
    // PlyTime counts Unix seconds in UTC: with a zone of +2 hours, 0 reads 1970/01/01 02:00:00.
    m_showTime = (DateTime::FromUnixSeconds(m_receiveTime) + zone).ToString("yyyy/MM/dd HH:mm:ss");
    m_log->SetText(m_friendName + "[F0EBBC] took the gift you gave at[-] " + m_showTime +
                   "[F0EBBC], and so helped to open your return gift.[-]");
  }
  BaseItem::BindData(data);
}

}  // namespace kelm
