// The online gift's entry on the main screen: a count-down of the current gift that turns into a claim once it is
// earned, and before that a tray of the gift's rewards that slides out when the entry is pressed.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Math.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BaseItemUi;
class Button;
class PathMove;
class sp2dUILabel;

// Sits on the tray; the slide calls it when it ends.
class OnlineGiftContent : public Component {
 public:
  void OpenState();
  void CloseState();

  Delegate<void()> OpenAction;
  Delegate<void()> CloseAction;
};

class UIOnlineGift : public SBasePanel {
 public:
  void BuildItem();
  void CountDownTime();
  void OpenCloseEvent();
  void Open();
  void Close();
  void OpenState();
  void CloseState();
  void GetEvent();
  void Hide() override;

  bool IsOpen = false;
  static constexpr float TweenTime = 0.5f;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnHidden() override;
  void Tick();

  Ref<sp2dUILabel> LTime;
  Ref<Button> BGet;
  Ref<Node> Content;
  List<Ref<BaseItemUi>> Items;
  Ref<Button> Block;
  Ref<PathMove> PathMoveEFF;
  // The press on the entry itself.
  Ref<Button> BEntry;
  Vec3 ContentOriginalPos;
  Vec3 OpenPos;
  int ItemNum = 0;
  int ConditionId = 0;
  bool mTicking = false;
  // How far left the tray opens for one, two, three or four rewards.
  static constexpr float Ex[4] = {-70, -130, -190, -260};
};

}  // namespace kelm
