/*
 * Switches one window between the progress view, the download view and the busy indicator. Open
 * picks the view from the manager's parameter and subscribes to the manager's signals, which from
 * then on bring visibility, progress and texts. m_CurLoadingType decides which bar and label these
 * reach and what Update does in a frame. Hiding the window resets that type, and after a progress
 * view also loads a picture for the next one.
 */
#include "hud/loading/LoadingUI.h"

#include "base/Checked.h"
#include "config/tables/Login.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "core/utility/Collections.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "hud/loading/LoadingChrysanthenm.h"
#include "hud/loading/LoadingMedia.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertMsgUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "update/DynUpdate.h"

namespace kelm {
namespace {

const List<std::string> kPictures = {"UI/Texture/denglu/denglu_bg1", "UI/Texture/denglu/denglu_bg2",
                                     "UI/Texture/denglu/denglu_bg3", "UI/Texture/denglu/denglu_bg4"};
constexpr float kBusyDegreesPerSecond = 30;
// Smaller than the 0.3 by which LoadingMedia sets back its own backing, so measured from the same
// place this lies between the film and that backing.
constexpr Vec3 kBehindFilm{0, 0, 0.2f};

// Rounds down, so 0.999 still reads 99% and 100% appears only with a full bar.
std::string Percentage(float value) { return fmt::format("{}%", FloorToInt(value * 100)); }

// A picture that has to be scaled gets a little extra, so that rounding leaves no seam at the screen's edge.
float ScaleToCover(int wanted, int size) {
  constexpr float kOverscan = 1.002f;
  // The float factor comes first, so the division is not one of integers: covering 1280 with a
  // picture of 1024 gives 1.2525, where 1280 / 1024 alone would give 1.
  return wanted == size ? 1 : kOverscan * wanted / size;
}

void ShowOnBar(float value, const Ref<ProgressBar>& bar, const Ref<ProgressBar>& twin, const Ref<ScrollBar>& marker) {
  bar->SetValue(value);
  if (twin) twin->SetValue(value);
  if (marker) marker->SetValue(value);
}

// Lets the resource manager forget a picture, which it would otherwise keep until the next scene's load.
void LetGo(const std::string& path) {
  ResMgr& resources = ResMgr::Inst();
  const Ptr<LoadParams> request = resources.getLoadData(path);
  // A request in another state, or one that refuses removal, is left where it is.
  if (request && request->state == LoadParams::EXECEND && request->canRem()) resources.remLoadData(request);
}

// Open subscribes anew with each request, and without the check a signal would call the same
// method several times. The type_identity_t keeps the listener out of template deduction, so that
// a braced object and method can be passed.
template <class... Args>
void ListenOnce(Signal<Args...>& signal, std::type_identity_t<Delegate<void(Args...)>> listener) {
  if (!signal.Contains(listener)) signal += listener;
}

}  // namespace

COMPONENT(LoadingUI, IWin,
          FIELDS(m_NormalObj, m_Bg1, m_Bg2, m_LoadProgressBar, m_ProgressValue, m_TxtLoadTip, m_LoadingFileObj,
                 m_LoadProgressBar2, m_ProgressValue2, m_TxtLoadTip2, dlFileSize, m_ChrysanthemumObj, mediaObj,
                 mediaPos1, mediaPos2),
          OPTIONAL(m_LoadProgressClipBar, m_LoadScrollBar, m_LoadProgressClipBar2, m_LoadScrollBar2, mediaObj2));

void LoadingUI::Open(const Ptr<IWinParam>& winParam) {
  param = Cast<LoadingParam>(winParam);
  switch (param->m_Type) {
    case LoadingType::Normal:
      PlaceMedia(mediaPos2);
      SetProgressParams(param->m_UseBg, param->m_DurType, param->m_DurTime);
      break;
    case LoadingType::Chrysanthemum:
      SetChrysanthemumParams(DurType::Normal, 0, kBusyDegreesPerSecond);
      break;
    case LoadingType::LoadFile:
      mediaObj->SetActive(true);
      PlaceMedia(mediaPos1);
      SetLoadFile();
      break;
  }
  ListenToManager();
}

// Does nothing: the window is hidden through SetGameObjectActive.
void LoadingUI::Close() {}

void LoadingUI::SetProgressParams(UseBg useBg, DurType durType, float durTime) {
  m_CurLoadingType = LoadingType::Normal;
  m_CurDurType = durType;
  // InitParams reads the type and zeroes the duration, so the type is set before it and the
  // duration after it.
  InitParams();
  if (durType == DurType::SetTime) m_DurationTime = durTime;
  // Remembered because a picture may arrive later, when LoadTextureCallBack2 repeats SetBg with
  // this choice.
  m_CurUsrBg = useBg;
  SetBg(useBg);
}

// The indicator is laid over whichever view is shown.
void LoadingUI::SetChrysanthemumParams(DurType durType, float durTime, float rotateSpeed) {
  m_CurDurType = durType;
  // The type is left as it was, so over a progress view this also sets the bar back to 0 and picks
  // a new tip. The indicator is then turned on by SetChynumActive.
  InitParams();
  if (durType == DurType::SetTime) m_DurationTime = durTime;
  m_RotateSpeed = rotateSpeed;
  m_IsStopRotate = durType == DurType::Normal;
}

void LoadingUI::SetLoadFile() {
  m_CurLoadingType = LoadingType::LoadFile;
  InitParams();
}

void LoadingUI::SetGameObjectActive(bool active) {
  // A floating message spoke of the place being left: it goes with it, rather than hang over the new scene's wait.
  if (active && m_CurLoadingType == LoadingType::Normal) {
    if (const Ref<AlertMsgUi> message = UIMgr::Inst().GetWin<AlertMsgUi>(WinID::Msg);
        message && message->IsActiveSelf()) {
      message->Hide();
    }
  }
  SetActive(active);
}

void LoadingUI::SetProgressActive(bool active) {
  if (m_CurLoadingType != LoadingType::Normal) return;
  m_NormalObj->SetActive(active);
  if (active) m_ChrysanthemumObj->SetActive(false);
}

void LoadingUI::SetChynumActive(bool show, bool showReconnect) {
  // Only turning the indicator on touches the window; turning it off leaves the view beneath as it
  // is.
  if (show) SetGameObjectActive(true);
  m_ChrysanthemumObj->SetActive(show);
  m_ChrysanthemumObj->titleObj->SetActive(showReconnect);
}

void LoadingUI::SetRotateStop(bool stop) { m_IsStopRotate = stop; }

void LoadingUI::SetProgressValue(float value) {
  if (m_CurLoadingType == LoadingType::Normal) {
    ShowOnBar(value, m_LoadProgressBar, m_LoadProgressClipBar, m_LoadScrollBar);
  } else {
    ShowOnBar(value, m_LoadProgressBar2, m_LoadProgressClipBar2, m_LoadScrollBar2);
    // Written here because HandlerLoading returns at once for the download view. The progress
    // view's label is refreshed there in each frame instead.
    m_ProgressValue2->SetText(Percentage(m_LoadProgressBar2->Value()));
  }
}

void LoadingUI::SetProgressDesc(const std::string& text) {
  (m_CurLoadingType == LoadingType::Normal ? m_TxtLoadTip : m_TxtLoadTip2)->SetText(text);
}

void LoadingUI::SetFileSizeDesc(const std::string& text) { dlFileSize->SetText(text); }

void LoadingUI::ShowLoadTip(const std::string& text) { m_TxtLoadTip->SetText(text); }

void LoadingUI::CloseMedia() {
  mediaObj->Close();
  if (mediaObj2) mediaObj2->SetActive(false);
}

void LoadingUI::ReLoadSprite(bool doNow) {
  // OnHidden passes false, so hiding a lone indicator or the download loads no picture; true loads
  // one whatever the view.
  if (!doNow && m_CurLoadingType != LoadingType::Normal) return;
  LoadSpriteByType(kPictures[Utility::getRandData(0, kPictures.Count())]);
}

// If a request is already waiting, SetCurWin calls Open before it returns, so the fields must be
// usable by now.
void LoadingUI::OnCreated() { LoadingMgr::Inst().SetCurWin(this); }

void LoadingUI::OnHidden() {
  m_NormalObj->SetActive(false);
  m_LoadingFileObj->SetActive(false);
  // Must come before the type is reset, since ReLoadSprite(false) loads only while the type is
  // still Normal.
  ReLoadSprite(false);
  // With this type an indicator opened next comes up alone, as InitParams then turns on neither of
  // the two views.
  m_CurLoadingType = LoadingType::Chrysanthemum;
}

void LoadingUI::Update() {
  // Until the first Open there is no parameter, and HandlerLoading calls back through it.
  if (param) HandlerLoading();
}

void LoadingUI::ListenToManager() {
  LoadingMgr& manager = LoadingMgr::Inst();
  ListenOnce(manager.SetObjectActive, {this, &LoadingUI::SetGameObjectActive});
  ListenOnce(manager.SetProgressValue, {this, &LoadingUI::SetProgressValue});
  ListenOnce(manager.SeProgressDesc, {this, &LoadingUI::SetProgressDesc});
  ListenOnce(manager.SetFileSizeDesc, {this, &LoadingUI::SetFileSizeDesc});
  ListenOnce(manager.SetChrysanthenumActive, {this, &LoadingUI::SetChynumActive});
  ListenOnce(manager.sceneLoadFinsh, {this, &LoadingUI::CloseMedia});
}

void LoadingUI::PlaceMedia(const Ref<Node>& place) {
  mediaObj->GetNode()->SetPosition(place->Position());
  if (mediaObj2) mediaObj2->SetPosition(place->Position() + kBehindFilm);
}

// The download view is shown from the start, and never again once it has been hidden.
void LoadingUI::InitParams() {
  m_ChrysanthemumObj->SetActive(m_CurLoadingType == LoadingType::Chrysanthemum);
  if (m_CurLoadingType == LoadingType::LoadFile) {
    m_NormalObj->SetActive(false);
  } else {
    m_LoadingFileObj->SetActive(false);
  }
  if (m_CurLoadingType == LoadingType::Normal) {
    m_NormalObj->SetActive(true);
    SetRandomTip();
  }
  // Each request starts the clock and the progress bar afresh. The download bar is not touched and
  // keeps its value until the next SetProgressValue.
  m_DurationTime = 0;
  m_CurrentTime = 0;
  ShowOnBar(0, m_LoadProgressBar, m_LoadProgressClipBar, m_LoadScrollBar);
  m_ProgressValue->SetText(Percentage(0));
}

void LoadingUI::SetRandomTip() {
  // The first tip is the updater's text for its Copy state; later ones are drawn from the
  // LoginTips table. If that table is empty, the label keeps its text.
  if (std::exchange(isLoadingFrist, false)) return ShowLoadTip(DynUpdate::msInst->StateText(UpdateState::Copy));
  List<std::string> tips;
  for (const auto& row : ConfigMgr::Inst().LoginTips.configs()) tips.Add(row->content);
  if (!tips.IsEmpty()) ShowLoadTip(tips[Utility::getRandData(0, tips.Count())]);
}

void LoadingUI::HandlerLoading() {
  // The download view moves by signals alone and needs no work per frame.
  if (m_CurLoadingType == LoadingType::LoadFile) return;
  const bool timed = m_CurDurType == DurType::SetTime;
  if (timed) RunSetTime();

  if (m_CurLoadingType == LoadingType::Normal) {
    // A timed progress view fills by the clock: 0.5 seconds into a wait of 2 seconds the bar
    // stands at 0.25 and the label reads 25%.
    if (timed) SetProgressValue(m_CurrentTime / m_DurationTime);
    m_ProgressValue->SetText(Percentage(m_LoadProgressBar->Value()));
  } else if (!timed && m_IsStopRotate) {
    // An indicator without a set time counts as finished while its rotation is stopped, and calls
    // back in each such frame; SetRotateStop(false) makes it turn instead.
    param->m_Finish();
  } else {
    const Ref<Node> indicator = m_ChrysanthemumObj->GetNode();
    // Scaled by the frame's length, so the speed doesn't hang on the frame rate: at 30 degrees per
    // second, a frame of 0.02 seconds turns it by 0.6 degrees.
    indicator->SetLocalRotation(indicator->LocalRotation() * FromEuler({0, 0, m_RotateSpeed * Clock::DeltaTime()}));
  }
}

// The frame that reaches the duration only adds its time; the callback starts in the next one and
// repeats while the state stays the same, so it must bear repeated calls.
void LoadingUI::RunSetTime() {
  if (m_CurrentTime < m_DurationTime) {
    m_CurrentTime += Clock::DeltaTime();
  } else {
    param->m_Finish();
  }
}

// The fixed picture also stands in while the drawn one has not come.
void LoadingUI::SetBg(UseBg useBg) {
  const bool wanted = useBg != UseBg::None;
  // The flag is used up only when a background is wanted. The first such call gets false and shows
  // the fixed picture; later ones show the drawn picture if it has a texture. Bg1 and Bg2 are
  // treated alike.
  const bool drawn = wanted && std::exchange(isLoading, true) && m_Bg2->GetTexture();
  m_Bg1->SetActive(wanted && !drawn);
  m_Bg2->SetActive(drawn);
}

void LoadingUI::LoadSpriteByType(const std::string& path) {
  ResMgr::Inst().Load(ABType::Texture, path, {this, &LoadingUI::LoadTextureCallBack2});
}

void LoadingUI::LoadTextureCallBack2(const std::string& path, const Any& resource) {
  const Ptr<Texture> picture = As<Texture>(resource);
  // A failed load keeps the earlier picture and its path.
  if (!picture) return Log::Error("load Texture error path = {0}", path);
  // Only the picture of the next screen is kept between loads: the one shown before goes.
  if (!pathtmp.empty() && pathtmp != path) LetGo(pathtmp);
  pathtmp = path;
  m_Bg2->SetTexture(picture);
  m_Bg2->SetScale({ScaleToCover(GlobalSettings::GameWidth, picture->Width()),
                   ScaleToCover(GlobalSettings::GameHeight, picture->Height())});
  // Now that a texture is there, a screen that had to make do with the fixed picture changes over
  // to the drawn one.
  SetBg(m_CurUsrBg);
}

}  // namespace kelm
