/*
 * Fills one buff cell and keeps its time label current: BindData writes the icon, name and stack
 * count, and Update rewrites the time about once a second until the buff is over. The times derive
 * from Delay and Duration, in milliseconds, and InitTime, in seconds on the scale of
 * Clock::RealTime.
 */
#include "hud/buffs/BuffUIItem.h"

#include "base/Checked.h"
#include "combat/buffs/BuffMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Skill.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgEndless = 100873;
// 60 days in seconds, 5,184,000. A buff whose delay and duration together exceed it shows a fixed
// text.
constexpr double kLongestCountdown = 60 * 24 * 3600;

}  // namespace

COMPONENT(BuffUIItem, BaseItem, FIELDS(icon, time, desc, num));

void BuffUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  buff = Data<BuffInstData>();
  const auto row = ConfigMgr::GetSkillBuffCfg(buff->BuffStateBagId);
  icon->SetSprite(row->stateBagIcon);
  desc->SetText(row->stateBagName);
  num->SetActive(buff->Num > 1);
  num->SetText(Format("x{0}", buff->Num));
  ShowTime();
}

void BuffUIItem::Update() {
  if (buff && Clock::RealTime() - lastTime > 1 && !IsOver() && !IsEndless()) ShowTime();
}

void BuffUIItem::ShowTime() {
  lastTime = Clock::RealTime();
  if (IsEndless()) return time->SetText(Utility::getMsgContentFromId(kMsgEndless));
  // Counts down to the start first, then to the end: a Delay of 2000 and a Duration of 10000 show
  // 2 seconds at InitTime, and 9 seconds three seconds later.
  const double seconds = RemindDelayTime() > 0 ? RemindDelayTime() : RemindTime();
  time->SetText(UIUtility::GetTimeFormat(std::max(FloorToInt(seconds), 0)));
}

double BuffUIItem::TotalTime() const { return buff->Delay / 1000.0 + buff->Duration / 1000.0; }

double BuffUIItem::RemindTime() const { return TotalTime() + buff->InitTime - Clock::RealTime(); }

double BuffUIItem::RemindDelayTime() const { return buff->Delay / 1000.0 + buff->InitTime - Clock::RealTime(); }

bool BuffUIItem::IsOver() const { return RemindTime() < 0; }

bool BuffUIItem::IsEndless() const { return TotalTime() > kLongestCountdown; }

}  // namespace kelm
