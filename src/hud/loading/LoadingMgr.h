// The way to the loading screen and the busy indicator. Nobody touches the window itself, and while there is none a
// call only leaves its parameter for it.
//
//   LoadingMgr::Inst().SetChrysanthemum();     // a request is on its way
//   LoadingMgr::Inst().CloseChrysanthenum();   // its reply has come
#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class IWin;

class LoadingParam : public IWinParam {
 public:
  // A scene's progress, the busy indicator, or the start-up's download.
  enum class LoadingType { Normal, Chrysanthemum, LoadFile };
  enum class UseBg { None, Bg1, Bg2 };
  // The caller ends the wait, or it ends after a set time.
  enum class DurType { Normal, SetTime };

  LoadingType m_Type = LoadingType::Normal;
  Delegate<void()> m_Finish;  // Called in every frame once the wait is over.
  float m_DurTime = 0;
  DurType m_DurType = DurType::Normal;
  UseBg m_UseBg = UseBg::None;
};

class LoadingMgr : public ISingleton<LoadingMgr>, public IModule {
 public:
  using UseBg = LoadingParam::UseBg;
  using DurType = LoadingParam::DurType;
  using LoadingFinish = Delegate<void()>;

  void SetCurWin(const Ref<IWin>& window);

  // These two choose a view. SetGameObjectActive shows it.
  void SetProgressParams(LoadingFinish finish = nullptr, UseBg useBg = UseBg::Bg1, DurType durType = DurType::Normal,
                         float durTime = 0);
  void SetLoadFileProgressParams();
  void SetGameObjectActive(bool active);
  // The loading screen, or the busy indicator on it, stands over the game.
  bool Covers() const;
  void SetProgress(float value);
  float Progress() const { return _progress; }
  void SetDesc(const std::string& text);

  // The busy indicator takes all presses at once, and is seen after half a second. Ignored during a logout.
  void SetChrysanthemum(UseBg useBg = UseBg::Bg1, DurType durType = DurType::Normal, float durTime = 0,
                        bool showReconnect = false);
  void SetReconnnect();
  void CloseChrysanthenum();

  // Ends the start-up's film for good.
  void SceneLoadFinish();

  // The window listens to these.
  Signal<float> SetProgressValue;
  Signal<const std::string&> SeProgressDesc;
  Signal<const std::string&> SetFileSizeDesc;
  Signal<bool> SetObjectActive;
  Signal<bool, bool> SetChrysanthenumActive;  // The indicator, and its reconnect title.
  Signal<> sceneLoadFinsh;

 private:
  void Request(LoadingParam::LoadingType type, UseBg useBg, DurType durType, float durTime);

  Ref<IWin> script;
  float _progress = 0;
  Ptr<LoadingParam> param = New<LoadingParam>();
  bool m_requested = false;
};

}  // namespace kelm
