// The treasure window: a map's description and a preview of its area, with the button that activates the map or,
// for the active map, the one that stops it.
#pragma once

#include <string>

#include "base/Math.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class Graphic;
class TreasureArea;
class TreasureWinParm;
class TreasureWorld;
class sp2dUILabel;

enum class TreasureType { Send = 0, Active = 1, Actived = 2 };

class TreasureUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return false; }
  bool UnInit() override { return false; }
  void ShowTreasureInfo();
  void ActiveClick();
  void AcitivedClick();
  void RefreshBtn(const Any& change);
  void CloseBtn();
  void HelpBtn() {}
  void SetBgSize() {}
  // The opening animation of the map's picture; nothing in the window's own course plays it.
  void EditorReload();
  void SetState(TreasureType state);

  Ref<TreasureWorld> treasure;  // shown only in the state Send
  Ref<Button> active;
  Ref<Button> actived;
  Ref<TreasureArea> area;
  Ref<sp2dUILabel> desc;
  Ptr<TreasureWinParm> treasurePram;
  std::string path = "UI/Texture/treasuremap";
  int mapId = 0;
  Ref<Graphic> picLoad;
  Ref<Node> info;
  float moveTime = 0.5f;
  Vec3 moveSize{2.4f, 2.4f, 2.4f};
  float alphaTime = 0.3f;
  float delayTime = 0.2f;

 protected:
  void Register() override;
  void UnRegister() override;

 private:
  // The Area row of the parameter's area; logs and closes the window without one.
  bool HasAreaRow();
  void OnPictureZoomed();
  void OnPictureFaded();

  bool m_fogWasOn = false;
  bool m_fogSwitched = false;
};

}  // namespace kelm
