// One effect that UIEffectMgr plays. A Ref to it tests false soon after it has been removed.
#pragma once

#include <string>
#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Math.h"
#include "core/pools/IPoolObject.h"

namespace kelm {

class Node;

class UIEffect : public IPoolObject {
 public:
  static constexpr std::string_view assertPath = "Effect/UI/New/";

  void Create(const std::string& path, const Ref<Node>& tranParent, Vec3 pos, float destroyTime, float callbackTime,
              Delegate<void()> callback);

  void Init() override;
  void UnInit() override;
  void ReSet() override;

  std::string m_path;        // Without the prefix.
  Ref<Node> m_trans;         // The loaded copy, once it has come.
  Ref<Node> effectBaseTran;  // What the copy hangs under. Move or scale this one.
  Delegate<void()> destroyCallback;

 private:
  void EffectLoadCompleteCallBack(const std::string& path, const Any& resource);
  void OnLifeOver();
  void OnCallbackDue();
  std::string FullPath() const;
  void Release();
  void ResetParam();
};

}  // namespace kelm
