// The window of every wait: a scene's progress, the busy indicator, and the start-up's download. It belongs to the
// start scene, has no id, and is driven through LoadingMgr.
#pragma once

#include "hud/loading/LoadingMgr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class LoadingChrysanthenm;
class LoadingMedia;
class ProgressBar;
class ScrollBar;
class Texture;
class TextureSprite;
class sp2dUILabel;

class LoadingUI : public IWin {
 public:
  using LoadingType = LoadingParam::LoadingType;
  using UseBg = LoadingParam::UseBg;
  using DurType = LoadingParam::DurType;

  // Chooses the view, but leaves it to SetGameObjectActive whether the window is shown.
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void SetProgressParams(UseBg useBg, DurType durType, float durTime);
  void SetChrysanthemumParams(DurType durType, float durTime, float rotateSpeed);
  void SetLoadFile();

  void SetGameObjectActive(bool active);
  void SetProgressActive(bool active);
  void SetChynumActive(bool show, bool showReconnect);
  void SetRotateStop(bool stop);
  void SetProgressValue(float value);
  void SetProgressDesc(const std::string& text);
  void SetFileSizeDesc(const std::string& text);
  void ShowLoadTip(const std::string& text);
  void CloseMedia();

  // Draws the next progress screen's picture, and loads it.
  void ReLoadSprite(bool doNow);

 private:
  void OnCreated() override;
  void OnHidden() override;
  void Update() override;

  void ListenToManager();
  void PlaceMedia(const Ref<Node>& place);
  void InitParams();
  void SetRandomTip();
  void HandlerLoading();
  void RunSetTime();

  void SetBg(UseBg useBg);
  void LoadSpriteByType(const std::string& path);
  void LoadTextureCallBack2(const std::string& path, const Any& resource);

  // The progress view.
  Ref<Node> m_NormalObj;
  Ref<Node> m_Bg1;           // The first screen's picture,
  Ref<TextureSprite> m_Bg2;  // and that of all later ones.
  Ref<ProgressBar> m_LoadProgressBar;
  Ref<ProgressBar> m_LoadProgressClipBar;
  Ref<ScrollBar> m_LoadScrollBar;
  Ref<sp2dUILabel> m_ProgressValue;
  Ref<sp2dUILabel> m_TxtLoadTip;

  // The download view.
  Ref<Node> m_LoadingFileObj;
  Ref<ProgressBar> m_LoadProgressBar2;
  Ref<ProgressBar> m_LoadProgressClipBar2;
  Ref<ScrollBar> m_LoadScrollBar2;
  Ref<sp2dUILabel> m_ProgressValue2;
  Ref<sp2dUILabel> m_TxtLoadTip2;
  Ref<sp2dUILabel> dlFileSize;

  Ref<LoadingChrysanthenm> m_ChrysanthemumObj;

  Ref<LoadingMedia> mediaObj;
  Ref<Node> mediaObj2;  // Stays just behind the film.
  Ref<Node> mediaPos1;  // The film's place in the download view,
  Ref<Node> mediaPos2;  // and in the progress view.

  Ptr<LoadingParam> param;
  LoadingType m_CurLoadingType = LoadingType::Normal;
  UseBg m_CurUsrBg = UseBg::None;
  DurType m_CurDurType = DurType::Normal;
  float m_DurationTime = 0;
  float m_CurrentTime = 0;
  float m_RotateSpeed = 0;
  bool m_IsStopRotate = false;
  bool isLoadingFrist = true;  // No tip has been shown yet.
  bool isLoading = false;      // A picture has.
  std::string pathtmp;         // The picture that m_Bg2 holds.
};

}  // namespace kelm
