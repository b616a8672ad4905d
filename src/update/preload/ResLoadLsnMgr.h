// What the loading screen waits for besides the scene itself. Whoever needs a resource ready registers its path while
// the scene loads, and asks ResMgr for it as usual.
#pragma once

#include <string>
#include <unordered_set>

#include "base/Any.h"
#include "base/Dict.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class ResLoadLsnMgr : public ISingleton<ResLoadLsnMgr>, public IModule {
 public:
  // The weights that fill the bar.
  static constexpr int resMaxCount = 40;

  // Does nothing once the scene has loaded. A path that has come before counts as done.
  void AddResPath(const std::string& path, int ratio = 1);
  void RemovePath(const std::string& path);

  // When a scene load begins, and when it has ended.
  void ClearAll();
  void LoadSceneFinished();

  bool isLoaded() const { return mList.IsEmpty(); }
  float progress() const;

  bool Init() override;

 private:
  struct progressType {
    float progress = 0;
    int ratio = 0;
  };

  void ResLsn(const std::string& path, const Any& resource);
  void ResPrgLsn(const std::string& path, float progress);

  std::unordered_set<std::string> addedList;  // Reported finished.
  List<std::string> mList;                    // Still awaited.
  bool isAddRes = false;
  Dict<std::string, progressType> CurProgress;
};

}  // namespace kelm
