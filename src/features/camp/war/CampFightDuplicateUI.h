// The camp war's score panel on its map: each camp's score against the score that wins, and the time left of today's
// war. It asks for the scores whenever it is shown, and follows them while shown.
#pragma once

#include <optional>

#include "base/Any.h"
#include "base/DateTime.h"
#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class ShopTimerCount;
class sp2dUILabel;
struct CampConstantConfig;

class CampFightDuplicateUI : public Component {
 public:
  static constexpr int kCampFightID = 530200017;

  // The end of today's war by the server's clock, or nothing when the activity's row names no time of day.
  static std::optional<DateTime> WarEnd();

  void FightInfoRefresh(const Any& obj);
  void ShowTime();
  void ShowScore();

 private:
  void OnShown() override;
  void WriteScores();

  Ref<sp2dUILabel> brightScore;
  Ref<sp2dUILabel> darkScore;
  Ref<ShopTimerCount> timer;
  Row<CampConstantConfig> config;
};

}  // namespace kelm
