// The base of every window: the component on the root of a template that UIMgr opens by id. Override what you need.
//
//   COMPONENT(MailUI, IWin, FIELDS(m_List), HANDLERS(DeleteAll));
//
//   void MailUI::Register() { Listen(enumGameEvent::UI_Mail, {this, &MailUI::Refresh}); }
//
//   void MailUI::Open(const Ptr<IWinParam>& winParam) {
//     IWin::Open(winParam);
//     Select(Param<MailParam>()->mailId);
//   }
//
// A window is made once, and from then on only shown and hidden.
#pragma once

#include "core/events/EventBase.h"
#include "core/events/enumGameEvent.h"
#include "engine/scene/Component.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class IWin : public Component {
 public:
  // For UIMgr; everyone else asks it. Here they activate and deactivate the node.
  virtual void Open(const Ptr<IWinParam>& winParam);
  virtual void Close();
  // In place of Open, when the screen that covered this one has closed.
  virtual void ReShow();

  // When the window is created, and destroyed.
  virtual bool Init();
  virtual bool UnInit();
  // For the window's own use; the framework never calls it.
  virtual void ReSet();

  // Whenever the window is shown, and hidden. What Register starts with Listen needs no UnRegister.
  virtual void Register();
  virtual void UnRegister();

  // What the player's close button does, and a handler for templates: tells m_cbCloseWin, then asks UIMgr.
  virtual void CloseWindow();

  // WinID::MAX until UIMgr has taken the window, so also during Init and the first Register.
  WinID WindowId() const { return m_windowId; }

  // These lead to Init, Register, UnRegister and UnInit. An override has to call them.
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 protected:
  // Until the window is hidden. WhileShown.h has the same for signals and timers, and for any component.
  void Listen(enumGameEvent event, GameEventCallBack listener);

  // What the window was last opened with, or a default T if that was nothing or of another class.
  template <std::derived_from<IWinParam> T>
  Ptr<T> Param() const {
    const Ptr<T> param = As<T>(m_openedWith);
    return param ? param : New<T>();
  }

 private:
  friend class UIMgr;

  WinID m_windowId = WinID::MAX;
  Ptr<IWinParam> m_openedWith;
  bool m_stacksByOpening = false;  // A pop-up whose template names no depth.
};

}  // namespace kelm
