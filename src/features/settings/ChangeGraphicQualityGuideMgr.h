// Marks the low-frame tip's buttons that the player has never used, with the guide's rectangle and word tip. It
// blocks nothing and saves nothing: it looks for its targets every half second until it is cleared.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

struct GuideBitemConfig;
class Node;
class TimeUnit;

class ChangeGraphicQualityGuideMgr : public ISingleton<ChangeGraphicQualityGuideMgr> {
 public:
  // One step: its row, and the highlight made on its target once found.
  struct GuideEffect : Object {
    Row<GuideBitemConfig> guideData;
    Ref<Node> rectL;
    Ref<Node> spritel;
    bool hasCreated = false;
  };

  static constexpr int optimizeSettingGuide = 510102901;
  static constexpr int performanceSettingGuide = 510103001;

  // For the steps that the player has not taken yet.
  void StartGuide();
  void ClearData();
  void insertGuide(int i);
  void ExcuteGuide(bool b);

  bool isGuiding = false;
  List<Ptr<GuideEffect>> guideEffects;

 private:
  void CreateGuideEffect();
  Ref<Node> ShowGuideRect(const Row<GuideBitemConfig>& guideData, const Ref<Node>& attachObj);
  Ref<Node> ShowGuideWord(const Row<GuideBitemConfig>& guideData, const Ref<Node>& attachObj);
  static void Remove(GuideEffect& step);

  Ref<TimeUnit> m_TweenFadeOutUnit;
};

}  // namespace kelm
