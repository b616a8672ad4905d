/*
 * Marks buttons with a frame and a word tip until told to stop. StartGuide queues a step for each
 * guide flag in SettingData that is still unset; one shared timer then runs CreateGuideEffect,
 * which looks for each step's target in the scene and hangs holder nodes on it. The prefabs arrive
 * through ResMgr callbacks, which may find the holder or the target gone. ClearData stops the
 * timer, destroys the holders and empties the list.
 */
#include "features/settings/ChangeGraphicQualityGuideMgr.h"

#include "base/Text.h"
#include "config/tables/Guide.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Scene.h"
#include "features/guides/GuideData.h"
#include "features/guides/highlights/NewGuideRect.h"
#include "features/guides/highlights/NewGuideWordTip.h"
#include "features/settings/SettingData.h"
#include "resources/ResMgr.h"

namespace kelm {
namespace {

constexpr char kRectTemplate[] = "UI/Prefab/NewGuide/NewGuideRect";
constexpr char kWordTemplate[] = "UI/Prefab/NewGuide/NewGuideWordTip";
constexpr float kPollSeconds = 0.5f;
constexpr float kInFrontOfTarget = -1;

// Puts a loaded highlight on its target, just in front of it, or drops it when the step has gone meanwhile.
void Attach(const Any& loaded, const Ref<Node>& holder) {
  // A load that yields no node ends here, and the holder stays bare.
  const Ref<Node> node = As<Node>(loaded);
  if (!node) return;
  if (!holder) return node->Destroy();
  node->SetParent(holder);
  // Set after the parent, since the position is local: zero puts the node right on the holder,
  // which itself carries the offset of -1.
  node->SetLocalPosition({0, 0, 0});
}

constexpr char kRectHolder[] = "GuideRect";
constexpr char kWordHolder[] = "GuideWord";
constexpr int kWordFontSize = 22;

}  // namespace

void ChangeGraphicQualityGuideMgr::StartGuide() {
  const SettingData& settings = SettingData::Inst();
  if (settings.guideSystemSettingOptimize && settings.guidePerformanceSetting) return;
  // Drops the highlights of an earlier run, so that starting twice does not mark a button twice.
  ClearData();
  if (!settings.guidePerformanceSetting) insertGuide(performanceSettingGuide);
  if (!settings.guideSystemSettingOptimize) insertGuide(optimizeSettingGuide);
}

void ChangeGraphicQualityGuideMgr::insertGuide(int i) {
  const auto step = New<GuideEffect>();
  step->guideData = ConfigMgr::GetGuideBitemCfg(i);
  guideEffects.Add(step);
  isGuiding = true;
  ExcuteGuide(true);
}

void ChangeGraphicQualityGuideMgr::ExcuteGuide(bool b) {
  // The old timer goes first, so two steps inserted in a row still leave one timer, which serves
  // the whole list.
  GameTimer::Inst().FreeTimer(m_TweenFadeOutUnit);
  if (b)
    m_TweenFadeOutUnit =
        GameTimer::Inst().CreateTimer({this, &ChangeGraphicQualityGuideMgr::CreateGuideEffect}, 0, kPollSeconds);
}

void ChangeGraphicQualityGuideMgr::CreateGuideEffect() {
  if (guideEffects.IsEmpty()) return ClearData();
  for (const Ptr<GuideEffect>& step : guideEffects) {
    // A step without a row is passed over, and a made one is not made again; one whose target is
    // not in the scene yet waits for the next poll.
    if (!step->guideData || step->hasCreated) continue;
    const Ref<Node> target = Scene::FindNode(step->guideData->standargs);
    if (!target) continue;
    // A tap on a marked button needs nothing of the guide: the tip's own handlers clear it.
    step->rectL = ShowGuideRect(step->guideData, target);
    step->spritel = ShowGuideWord(step->guideData, target);
    step->hasCreated = true;
  }
  isGuiding = true;
}

// The highlights wait in holders of their own, on the target, so that they go with it; the guide's frame and word
// tip place themselves there.

Ref<Node> ChangeGraphicQualityGuideMgr::ShowGuideRect(const Row<GuideBitemConfig>& guideData,
                                                      const Ref<Node>& attachObj) {
  const Ref<Node> holder = Node::Create(kRectHolder, attachObj);
  holder->SetLocalPosition({0, 0, kInFrontOfTarget});
  // The callback holds its own GuideData, because Remove clears the step's row and may run before
  // the prefab arrives.
  const auto step = New<GuideData>(guideData);
  ResMgr::Inst().Load(ABType::Prefab, kRectTemplate, [holder, attachObj, step](const std::string&, const Any& loaded) {
    Attach(loaded, holder);
    if (!holder || !attachObj) return;
    for (const Ref<NewGuideRect>& rect : holder->GetComponentsInChildren<NewGuideRect>()) rect->Init(attachObj, *step);
  });
  return holder;
}

Ref<Node> ChangeGraphicQualityGuideMgr::ShowGuideWord(const Row<GuideBitemConfig>& guideData,
                                                      const Ref<Node>& attachObj) {
  // With wordsdir 0 there is no word tip: spritel stays empty, which Remove allows for.
  if (guideData->wordsdir == 0) return nullptr;
  const Ref<Node> holder = Node::Create(kWordHolder, attachObj);
  holder->SetLocalPosition({0, 0, kInFrontOfTarget});
  const auto step = New<GuideData>(guideData);
  ResMgr::Inst().Load(ABType::Prefab, kWordTemplate, [holder, attachObj, step](const std::string&, const Any& loaded) {
    Attach(loaded, holder);
    if (!holder || !attachObj) return;
    const std::string& text = step->config->addargs;
    for (const Ref<NewGuideWordTip>& tip : holder->GetComponentsInChildren<NewGuideWordTip>()) {
      // The first argument grows with the text: ten UTF-16 units at size 22 give 220.
      tip->Init(Utf16Length(text) * kWordFontSize, kWordFontSize, text, step->config->wordsdir, attachObj, *step, {});
    }
  });
  return holder;
}

void ChangeGraphicQualityGuideMgr::ClearData() {
  ExcuteGuide(false);
  isGuiding = false;
  for (const Ptr<GuideEffect>& step : guideEffects) Remove(*step);
  guideEffects.Clear();
}

void ChangeGraphicQualityGuideMgr::Remove(GuideEffect& step) {
  step.guideData = nullptr;
  if (step.rectL) step.rectL->Destroy();
  if (step.spritel) step.spritel->Destroy();
}

}  // namespace kelm
