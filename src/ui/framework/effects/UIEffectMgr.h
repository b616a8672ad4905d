// Plays effects in windows, by their names in UIEffectDefine, and queues the floating tips of the main screen.
//
//   m_glow = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, m_box);
//   UIEffectMgr::Inst().RemoveEffect(m_glow);
#pragma once

#include "base/List.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/pools/ObjectPool.h"
#include "ui/framework/effects/UIEffect.h"

namespace kelm {

class MainFloatTip;

class UIEffectMgr : public ISingleton<UIEffectMgr>, public IModule {
 public:
  // Times are seconds. With no `destroyTime` it plays until it is removed; with no `callbackTime` nobody is called.
  Ref<UIEffect> CreateEffect(const std::string& path, const Ref<Node>& tranParent, float destroyTime = 0,
                             float callbackTime = 0, Delegate<void()> callback = nullptr);
  Ref<UIEffect> CreateEffect(const std::string& path, Vec3 pos, float destroyTime = 0, float callbackTime = 0,
                             Delegate<void()> callback = nullptr);
  // Empties the handle. One that is empty already is fine.
  void RemoveEffect(Ref<UIEffect>& effect, bool removeCallback = false);
  Ref<Node> NoParentObj();

  // `path` is that of a template with a MainFloatTip. Queued tips are shown one after another.
  void AddFloatTip(const std::string& path, const std::string& text, bool addtoQueue = false);
  void RemoveAllFloat();
  // The notices on the screen now.
  List<Ref<Node>> ShownFloatTips() const;

  bool Init() override;
  bool UnInit() override;
  void Update() override;

 private:
  Ref<UIEffect> Play(const std::string& path, const Ref<Node>& parent, Vec3 pos, float destroyTime, float callbackTime,
                     Delegate<void()> callback);
  void RecycleOldest();
  void TakeFloatTip(const Ref<Node>& node, const std::string& text, bool addtoQueue);
  void StandApart(const Ref<MainFloatTip>& shown);
  void KeepClearOfTipsPanels();

  ObjectPool<UIEffect> m_effectPool;
  List<Ptr<UIEffect>> m_listEffect;
  List<Ptr<UIEffect>> effList;  // Removed, and on their way back to the pool.
  Ref<Node> noParenObj;
  List<Ref<MainFloatTip>> tipQueue;
  Ref<MainFloatTip> currentTip;
  // The tips on the screen now: one shown at once, as a level gained is, can meet the queue's current one.
  List<Ref<MainFloatTip>> m_floating;
};

}  // namespace kelm
