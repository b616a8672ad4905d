// A turning copy of the main player in a model view, which follows every change and preview of the player's looks. The
// fashion page and the look page show it.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class RemotePlayer;
class RotateActor;

class UIModelPanel : public SBasePanel {
 public:
  void InitUIModel();
  void LoadPlatform();
  void ClearActor();
  void Hide() override;

  Ref<Node> ActorAnchor;
  Ref<kelm::RotateActor> RotateActor;
  int mModelIndex = -1;
  Ref<kelm::RemotePlayer> mPlayerOnUI;

 protected:
  void InitComponent() override { InitUIModel(); }
  void Initialize() override {}

 private:
  void OnShown() override { InitUIModel(); }
  void OnHidden() override { ClearActor(); }
};

}  // namespace kelm
