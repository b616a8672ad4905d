// Sweep.Windows/<id> opens, photographs, closes and reopens every window that has a template. A window that needs data
// or a parameter says so in its feature's test file:
//
//   SWEEP_WINDOW(Mail) {
//     MailMgr::Inst().Add(SampleMail());
//     return New<MailParam>();
//   }
//
// That runs before each opening, so it may also open the window in the feature's own way. It has what InWorld has: the
// player stands in the town, and `server` is there. Only the login scene's windows are opened before the entry, and
// only their sweeps load that scene.
//
// Every list that the window shows must show something, so the data given fills each of them; a list that a window
// shows empty is a fault of the window, which hides it instead. The layers of marks over a map are the exception.
#pragma once

#include "tests/support/InWorld.h"

namespace kelm {

class WindowSweep : public LoggingIn {
 public:
  using Factory = WindowSweep* (*)();

  static bool Register(WinID id, Factory factory);
  static WindowSweep* Make(WinID id);

 protected:
  WindowSweep();
  // For a test of the sweep's own checks, on a window of its own.
  explicit WindowSweep(WinID id);

  // What the sweep asks of the window as it stands, at each size: nothing cut by the screen's edge or reaching past
  // it, no texts over one another, no list that shows nothing.
  void ExpectWholeOnScreen(const std::string& size);
  void ExpectSameUnderAnotherWindow();
  // The whole sweep of the window.
  void TestBody() override;

  // For a window whose texts travel across the whole screen: they come in past one edge and leave past the other.
  bool textTravels = false;

 private:
  virtual Ptr<IWinParam> Prepare() { return nullptr; }
  void OpenWindow();
  void Look(int width, int height);

  const WinID m_id;
};

}  // namespace kelm

#define SWEEP_WINDOW(Id)                                                                                      \
  class Id##Sweep : public WindowSweep {                                                                      \
    Ptr<IWinParam> Prepare() override;                                                                        \
  };                                                                                                          \
  const bool k##Id##Swept = WindowSweep::Register(WinID::Id, []() -> WindowSweep* { return new Id##Sweep; }); \
  Ptr<IWinParam> Id##Sweep::Prepare()
