// Shows a picture to share or to save: an offer's, or, when opened without one, a photograph that the player takes.
#pragma once

#include "login/sharing/ShareMgr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class SceneLookAction;
class ScrollBar;
class SlicedSprite;
class Sprite;
class Texture;
class TextureSprite;
class sp2dUILabel;

class UIShareParam : public IWinParam {
 public:
  UIShareParam(ShareType type, std::string desc) : type(type), desc(std::move(desc)) {}

  ShareType type;
  std::string desc;
};

class UISharePlayerInfo : public Component {
 public:
  // Fills the card, and moves it there.
  void Init(const Ref<Node>& anchor);

 private:
  Ref<Sprite> icon;
  Ref<sp2dUILabel> playerName;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> server;
};

// How much the player has made with one life skill.
class UIShareCraftItem : public Component {
 public:
  void Init(const std::string& skillName, int count);

 private:
  Ref<sp2dUILabel> craftName;
  Ref<sp2dUILabel> num;
};

class UIShareCraftInfo : public Component {
 public:
  void Init();

 private:
  List<Ref<UIShareCraftItem>> content;
};

class UIShare : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

 private:
  void OpenOffer(const UIShareParam& offer);
  void OnPictureLoaded(const std::string& path, const Any& picture);
  void OpenCapture();
  void SetCaptureMode(bool capturing);
  void InitPreview(const Ptr<Texture>& picture, float scale);

  void OnCaptureClick();
  Routine Capture();
  void OnPreivewClose();
  void OnViewSlider();
  void OnCameraMove();
  void OnClickShare(const Ref<Node>& button);
  Routine StartShare(int index);
  void DoShare(int index);

  Ref<Node> captureUIRoot;
  Ref<Node> previewRoot;
  Ref<TextureSprite> previewImage;
  Ref<SlicedSprite> previewBkg;
  Ref<ScrollBar> viewBar;
  Ref<Node> btnRoot;  // The first button shares, and any other saves.
  Ref<Node> previewCloseBtn;
  int btnSize = 0;
  int padding = 10;
  Ref<UISharePlayerInfo> playerInfo;
  Ref<sp2dUILabel> desc;
  Ref<UIShareCraftInfo> craftInfo;
  Ref<Node> normalAnchor;
  Ref<Node> craftAnchor;
  Ref<Node> captureAnchor;
  float captureViewDistance = 4;
  Ref<Node> captureLogo;
  Ref<Node> normalLogo;

  bool captureMode = false;
  Ptr<Texture> tex;  // What is shared or saved.
  Ref<SceneLookAction> cam;
  bool m_followingCamera = false;
  float originCamDistance = 0;
  Vec3 originCamRotation;
};

}  // namespace kelm
