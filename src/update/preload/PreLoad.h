// Loads what all windows share, behind the login scene's loading screen.
#pragma once

#include <string>

#include "base/Any.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class ShareObj;
class UIModelToTextureObj;

class PreLoad : public ISingleton<PreLoad>, public IModule {
 public:
  // Once in a run, when the login scene starts.
  void AddToResPath();
  void LoadSceneFinished();
  // Keeps the bundle of the windows' large background open for good.
  void LockRes();

  Ref<ShareObj> m_shareObj;
  Ref<UIModelToTextureObj> m_uiModelToTextureObj;

 private:
  void LoadCallBack(const std::string& path, const Any& resource);
  void UIModelCallback(const std::string& path, const Any& resource);
  void NormalCallBack(const std::string& path, const Any& resource);
  void CreateModelCallBack(const std::string& path, const Any& resource);

  bool isInit = false;
  bool isLoadedClothing = false;
};

}  // namespace kelm
