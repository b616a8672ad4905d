// Stands in a window's template for a part that is loaded by itself, ahead of most other loads.
#pragma once

#include "resources/loaders/CommonLoaderScript.h"

namespace kelm {

class PrefabLoad : public CommonLoaderScript {
 public:
  using PrefabLsnCallback = Delegate<void(const std::string& path, const Ref<Node>& obj, const Any& param)>;

  // The listener hears of the copy when it has come, with `param`.
  void LoadPrefab(const std::string& path, PrefabLsnCallback listener = nullptr, const Any& param = {});
  // The same for what is being loaded already. If that is here, the listener hears of it at once.
  void SetPrefabLsn(PrefabLsnCallback listener);
  void DestroyPrefab();

 protected:
  void OnAwake() override;

 private:
  void Listen(PrefabLsnCallback listener, const Any& param);
  void Report(const std::string& path, const Any& resource);

  PrefabLsnCallback m_ListernerCallback;
  Any m_retnParam;
};

}  // namespace kelm
