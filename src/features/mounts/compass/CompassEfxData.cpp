/*
 * Joins the server's data on an effect with its table row and counts its time down on the
 * program's own clock. UpdateRemindTime stores the seconds left together with the moment of
 * arrival: 600 seconds stored at second 100 leave 450 at second 250.
 */
#include "features/mounts/compass/CompassEfxData.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Pandos.h"
#include "engine/scene/Clock.h"
#include "protocol/Character.h"

namespace kelm {
namespace {

int SecondsSinceStart() { return static_cast<int>(Clock::RealTime()); }

}  // namespace

Ptr<CompassEfxData> CompassEfxData::From(const ProtoBuf::PandosEffectInfo& info) {
  auto effect = New<CompassEfxData>();
  effect->id = info.effectId();
  effect->config = ConfigMgr::GetPandosEffectCfg(static_cast<int>(info.effectId()));
  if (const auto& row = effect->config) {
    effect->name = row->name;
    for (int i = 0; i < row->effect.Count(); ++i) {
      // Skipping an empty path does not shift the index, so each look keeps the anchor of its own
      // place.
      if (row->effect[i].empty()) continue;
      effect->effects.Add({row->effect[i], row->anchor.GetOr(i)});
    }
    for (const auto& part : Split(row->itemId, ',')) {
      if (const auto item = ParseInt(Trim(part))) effect->costItemIds.Add(*item);
    }
  }
  effect->UpdateRemindTime(info);
  return effect;
}

// Means nothing for a permanent effect, whose -1 would be counted down too; ask IsPermanent first.
int CompassEfxData::remindTime() const { return remainTime + startTime - SecondsSinceStart(); }

void CompassEfxData::UpdateRemindTime(const ProtoBuf::PandosEffectInfo& info) {
  remainTime = info.remainTime();
  endTime = info.expireTime();
  startTime = SecondsSinceStart();
}

}  // namespace kelm
