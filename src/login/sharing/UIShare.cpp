/*
 * Runs the share window in two modes, chosen in Open by whether an offer was passed. An offer
 * loads its row's picture and lays the frame, the text and the player's card around it; without
 * one the scene camera turns to face the player, and Capture takes a screenshot on request. Both
 * modes show their picture through InitPreview, and both leave the image to be shared in tex:
 * Capture fills it for a photograph, StartShare for an offer. DoShare then passes it to ShareMgr
 * or saves it. Close has to put back the camera that OpenCapture moved.
 */
#include "login/sharing/UIShare.h"

#include "base/Files.h"
#include "config/lookups/Texts.h"
#include "config/tables/Role.h"
#include "config/tables/Share.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/utility/Texts.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "login/LoginMgr.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {

COMPONENT(UISharePlayerInfo, Component, FIELDS(icon, playerName, level, server));
COMPONENT(UIShareCraftItem, Component, FIELDS(craftName, num));
COMPONENT(UIShareCraftInfo, Component, FIELDS(content));
COMPONENT(UIShare, IWin,
          FIELDS(captureUIRoot, previewRoot, previewImage, previewBkg, viewBar, btnRoot, previewCloseBtn, btnSize,
                 padding, playerInfo, desc, craftInfo, normalAnchor, craftAnchor, captureAnchor, captureViewDistance,
                 captureLogo, normalLogo),
          HANDLERS(OnCaptureClick, OnPreivewClose, OnViewSlider, OnClickShare));

namespace {

constexpr int kMsgLevel = 100146;
constexpr int kMsgPictureSaved = 100941;
constexpr int kMsgPictureSavedIn = 109003;
constexpr int kMsgServer = 109005;
constexpr int kTextCraftCount = 28;
// A photograph is scaled to this width in the preview, whatever the screen's resolution.
constexpr float kPhotographWidth = 0.6f * GlobalSettings::GameWidth;
// The turns that a photograph tries in steps of so many degrees, from the player's front round to her back.
constexpr float kTurnStep = 30;

void SaveToGallery(const std::vector<uint8_t>& png) {
  const std::string data = Application::DataFolder();
  const size_t android = data.find("Android");
  if (android == data.npos) {
    // A desktop has no gallery: the picture goes to the Pictures folder beside the client's other files, and the
    // player is told its name there (the whole path would fill the screen).
    const std::string name = "KELM-" + Clock::Now().ToString("yyyyMMdd-HHmmss") + ".png";
    Files::WriteAtomically(data + "/Pictures/" + name, png);
    return AlertMgr::Inst().ShowMsg(kMsgPictureSavedIn, name);
  }
  // On Android the data folder lies below a folder named Android, and Pictures is that folder's
  // sibling. "/storage/emulated/0/Android/data/x" thus gives "/storage/emulated/0/Pictures/".
  const std::string path =
      data.substr(0, android) + "Pictures/KELM-" + Clock::Now().ToString("yyyyMMdd-hhmmss") + ".png";
  Files::WriteAtomically(path, png);
  // Android's gallery lists what the media scanner has indexed, so the new file has to be
  // announced to it.
  NativeBridge::Call("android.media.MediaScannerConnection", "scanFile", {NativeBridge::kActivity, path});
  AlertMgr::Inst().ShowMsg(kMsgPictureSaved);
}

// Counts the root itself as within, and gives false for a null node.
bool IsWithin(Ref<Node> node, const Ref<Node>& root) {
  for (; node; node = node->Parent()) {
    if (node == root) return true;
  }
  return false;
}

// Nobody but the player stands between her head or her waist and the camera, so far off at that turn.
bool SeesOnlyThePlayer(const SceneLookAction& camera, Vec3 turn, float distance) {
  const Vec3 feet = camera.target->Position();
  // The camera looks at a point targetY above the feet and stands back from it by the distance,
  // against its own viewing direction.
  const Vec3 eye = feet + kUp * camera.targetY - FromEuler(turn.x, turn.y, 0) * kForward * distance;
  for (const float height : {camera.targetY, camera.targetY / 2}) {
    const Vec3 point = feet + kUp * height;
    const float reach = Distance(eye, point);
    // A ray of no length has no direction, and the division below would be by zero.
    if (reach <= 0) continue;
    // Every hit is examined, not just the nearest, because the player's own nodes can lie on the
    // ray in front of someone else's.
    for (const RayHit& hit : Physics::RaycastAll({eye, (point - eye) / reach}, reach, Layer::Mask(Layer::kActor))) {
      if (!IsWithin(hit.node, camera.target)) return false;
    }
  }
  return true;
}

// The turn nearest the player's front from which nobody stands in front of her, or her front where there is none.
Vec3 FacingThePlayer(const SceneLookAction& camera, float distance) {
  // To see her face the camera must look opposite to the way she faces, hence the half turn.
  const Vec3 front = camera.target->LocalEuler() + Vec3(0, 180, 0);
  // Tries 0, then 30 to one side and 30 to the other, then 60 and so on up to 180, so the first
  // clear turn is also the one nearest her front.
  for (float aside = 0; aside <= 180; aside += kTurnStep) {
    for (const float side : {1.f, -1.f}) {
      const Vec3 turn = front + Vec3(0, side * aside, 0);
      if (SeesOnlyThePlayer(camera, turn, distance)) return turn;
    }
  }
  return front;
}

}  // namespace

void UISharePlayerInfo::Init(const Ref<Node>& anchor) {
  const auto& player = GameData::Inst().m_playerProperty;
  if (const auto born = player->config()) icon->SetSprite(born->icons);
  playerName->SetText(player->name);
  level->SetText(Utility::getMsgContentFromId(kMsgLevel, player->level()));
  // Named as the server, since the servers bear the names of places and the card is read as saying where one stood.
  server->SetText(Utility::getMsgContentFromId(kMsgServer, LoginMgr::Inst().CurSrvName()));
  // The parent comes first, since the local position set next is relative to it.
  GetNode()->SetParent(anchor);
  GetNode()->SetLocalPosition(kZero);
}

void UIShareCraftItem::Init(const std::string& skillName, int count) {
  craftName->SetText(skillName);
  num->SetText(Utility::getContentFromString(ConfigMgr::GetUiCommonCfg(kTextCraftCount)->notesContent, count));
}

void UIShareCraftInfo::Init() {
  const List<LifeSkillCount> counts = LifeSkillMgr::Inst().SkillCountList();
  // The window has a fixed number of slots. Slots beyond the list are hidden, and skills beyond
  // the slots are not shown.
  for (int i = 0; i < content.Count(); ++i) {
    content[i]->SetActive(counts.HasIndex(i));
    if (counts.HasIndex(i)) content[i]->Init(counts[i].SkillName(), counts[i].countNum);
  }
}

void UIShare::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto offer = As<UIShareParam>(winParam);
  captureMode = !offer;
  // Must run before the branch below: for an offer it turns on the description and the craft list
  // alike, and OpenOffer then hides the one that doesn't apply.
  SetCaptureMode(captureMode);
  offer ? OpenOffer(*offer) : OpenCapture();
}

void UIShare::Close() {
  // cam is set only by OpenCapture, so closing an offer leaves the camera alone. The handler is
  // removed before cam is cleared, because OnCameraMove uses cam without a check.
  if (cam) {
    cam->execComplete -= {this, &UIShare::OnCameraMove};
    cam->_distance = originCamDistance;
    cam->SetRotate(originCamRotation);
  }
  cam = nullptr;
  tex = nullptr;
  IWin::Close();
}

void UIShare::OpenOffer(const UIShareParam& offer) {
  const auto row = ShareMgr::GetShareConfig(offer.type);
  if (!row || row->pic.empty()) return CloseWindow();
  const bool showsCrafts = offer.type == ShareType::CraftInfo;
  previewRoot->SetActive(false);  // The frame and the buttons are laid out around the picture.
  desc->SetActive(!showsCrafts);
  desc->SetText(offer.desc);
  craftInfo->SetActive(showsCrafts);
  if (showsCrafts) craftInfo->Init();
  playerInfo->Init(showsCrafts ? craftAnchor : normalAnchor);
  ResMgr::Inst().Load(ABType::Texture, "UI/Texture/" + row->pic, {this, &UIShare::OnPictureLoaded}, false, true);
}

void UIShare::OnPictureLoaded(const std::string&, const Any& picture) {
  // The picture arrives through a callback, and by then the window may have been opened again for
  // a photograph, which a late picture must not cover.
  if (captureMode) return;
  const auto texture = As<Texture>(picture);
  if (!texture) return CloseWindow();
  InitPreview(texture, 1);
  previewRoot->SetActive(true);
}

// The camera goes round to the player's front, or as near it as it can without someone standing in front of her.
void UIShare::OpenCapture() {
  playerInfo->Init(captureAnchor);
  // If the window is opened again without a Close, the rotation and distance saved the first time
  // are kept. Saving them again would record the photograph's view as the original one.
  if (cam || !(cam = SceneCameraMgr::Inst().action())) return;
  originCamRotation = cam->looker->LocalEuler();
  originCamDistance = cam->_distance;
  cam->SetRotate(FacingThePlayer(*cam, captureViewDistance));
  cam->_distance = captureViewDistance;
  cam->execComplete += {this, &UIShare::OnCameraMove};
  // Puts the slider at the new distance straight away, without waiting for the camera to report a
  // move.
  OnCameraMove();
}

void UIShare::SetCaptureMode(bool capturing) {
  captureUIRoot->SetActive(capturing);
  captureLogo->SetActive(false);
  for (const Ref<Node>& part :
       {previewRoot, playerInfo->GetNode(), craftInfo->GetNode(), desc->GetNode(), normalLogo}) {
    part->SetActive(!capturing);
  }
}

// Lays out the frame around a centred picture, with the buttons below it. At scale 0.5 a 1000 x
// 600 picture stands 500 x 300; with padding 10 and btnSize 50 the frame is 520 x 380, centred at
// y -30, and the buttons are at y -185. That leaves a margin of 10 at the top and sides, and 10
// above and below the buttons.
void UIShare::InitPreview(const Ptr<Texture>& picture, float scale) {
  previewImage->SetTexture(picture);
  previewImage->SetPixelsPerUnit(1 / scale);
  const Vec2 size = Vec2(picture->Width(), picture->Height()) * scale;
  const Vec2 frame = size + Vec2(2 * padding, btnSize + 3 * padding);
  const float frameY = -(btnSize + padding) / 2.0f;
  btnRoot->SetLocalY(-size.y / 2 - btnSize / 2 - padding);
  previewBkg->SetDimensions(frame);
  previewBkg->GetNode()->SetLocalY(frameY);
  previewCloseBtn->SetLocalPosition({frame.x / 2, frameY + frame.y / 2, -2});
}

void UIShare::OnCaptureClick() { StartRoutine(Capture()); }

Routine UIShare::Capture() {
  captureUIRoot->SetActive(false);
  captureLogo->SetActive(true);
  playerInfo->SetActive(true);
  // The screenshot reads what has been drawn, so the frame must finish with the controls hidden
  // and the logo and card visible. The preview appears only afterwards, which keeps it out of the
  // photograph.
  co_await WaitEndOfFrame();
  tex = Graphics::Screenshot();
  InitPreview(tex, kPhotographWidth / tex->Width());
  co_await WaitFrame();
  previewRoot->SetActive(true);
  captureLogo->SetActive(false);
  playerInfo->SetActive(false);
}

// Closing a photograph's preview returns to the camera for another try, while closing an offer
// closes the window.
void UIShare::OnPreivewClose() { captureMode ? SetCaptureMode(true) : CloseWindow(); }

void UIShare::OnViewSlider() {
  if (cam && !m_followingCamera) cam->_distance = Lerp(cam->minDistance, cam->maxDistance, viewBar->Value());
}

void UIShare::OnCameraMove() {
  // Setting the slider can call OnViewSlider, which would write the distance back to the camera
  // that has just reported it. The flag breaks that circle.
  m_followingCamera = true;
  viewBar->SetValue(InverseLerp(cam->minDistance, cam->maxDistance, cam->_distance));
  m_followingCamera = false;
}

void UIShare::OnClickShare(const Ref<Node>& button) { StartRoutine(StartShare(button->SiblingIndex())); }

// An offer is shared as it stands on the screen, with the cards and the text on it.
Routine UIShare::StartShare(int index) {
  if (!captureMode) {
    // Hidden for the length of the screenshot, as it sits at the frame's corner; the wait lets a
    // frame be drawn without it.
    previewCloseBtn->SetActive(false);
    co_await WaitEndOfFrame();
    const Vec2 screen(Screen::Width(), Screen::Height());
    const float pixelsPerUnit = std::min(screen.x / GlobalSettings::GameWidth, screen.y / GlobalSettings::GameHeight);
    // Converts the picture's size to screen pixels, rounding the size up and the corner down so
    // that no edge is cut. At 1.5 pixels per unit a 500 x 301 picture takes 750 x 452 pixels, and
    // on a 1920 x 1080 screen its corner is at 585, 314.
    const Vec2 size = glm::ceil(previewImage->Dimensions() * pixelsPerUnit);
    const Vec2 corner = glm::floor((screen - size) / 2.0f);
    tex = Graphics::Screenshot({corner.x, corner.y, size.x, size.y});
    previewCloseBtn->SetActive(true);
  }
  DoShare(index);
}

void UIShare::DoShare(int index) {
  if (index != 0) return SaveToGallery(tex->EncodePng());
  // The name is fixed, so each share overwrites the picture of the one before.
  const std::string path = Application::DataFolder() + "/kelmscreenshot.png";
  Files::WriteAtomically(path, tex->EncodePng());
  ShareMgr::Inst().Share(path, SharePlatform::Facebook);
}

}  // namespace kelm
