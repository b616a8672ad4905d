// The component that starts the client, drives its modules every frame and shuts them down. It is the root of the start
// scene, "UI/Start", which also holds the updater, the loading screen and the early alerts. StartUp.cpp has the steps.
#pragma once

#include <optional>

#include "app/WindowShape.h"
#include "engine/scene/Component.h"
#include "resources/ResError.h"

namespace kelm {

class Camera;
class ShippedBundles;

class Game : public Component {
 public:
  using t_qurey_result = Delegate<void(const std::string& answer)>;

  // Makes the one game out of the package, or throws. It starts up with the next frame.
  static Ref<Game> Launch();
  // Without `isdonow`, the player is asked first.
  static void ExitApplication(bool isdonow);
  // Posts the body again and again until the answer is other than "1", the network fails or the time is up.
  static Routine query_data(float timeout, std::string url, std::string body, t_qurey_result callback);

  // Says what went wrong with the version check, and offers to try again.
  void InitUrlErr(errcode err);
  void UnInit();

  static inline Ref<Game> Instance;
  Ref<Camera> uiCamera;
  // The modules are running.
  bool isInited = false;
  // The start-up has handed over to the login scene.
  bool isStartedUp = false;
  // The version service wants the installed package replaced.
  bool isPkgNeedUpdate = false;
  // The real time at which the application last went to the background.
  std::optional<float> pauseTime;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void Update() override;
  void OnDestroyed() override;
  void OnPauseChanged(bool paused);
  void OnBackKey();

  // The start-up, in order. Each step leads to the next, or to an alert that can repeat it.
  void UseOfficialService();
  void UseLocalService();
  void ChooseService(bool local);
  void InitUrl();
  void OnUrlsRead(errcode err);
  void LoadLoginVer();
  void BeginUpdate();
  void DynUpdateFinish();
  void InitConfig();
  void InitJson();
  void LoadScriptPackage();
  void Init();
  void InitModules();
  void ResUpdated();

  Ref<Node> m_serviceSwitch;  // For developers: asks which resource service to use.
  Ptr<ShippedBundles> m_startContent;
  WindowShape m_windowShape;
};

namespace Utility {

Ref<Camera> getUiCamera();

}  // namespace Utility
}  // namespace kelm
