#define ZX_USE_UTF8
#include "login/qr/QRCam.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "base/Files.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "resources/ABResMgr.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

COMPONENT(QRCam, Component, FIELDS(image, validate, logon));

namespace {

constexpr int kMsgCameraRefused = 100942;

int AskCamera(const char* question) {
  return static_cast<int>(NativeBridge::Call<int64_t>(QRCam::kNativeCamera, question));
}

std::optional<std::string> Decode(std::string pixels, int width, int height, Rect area) {
  const ZXing::ImageView frame(reinterpret_cast<const uint8_t*>(pixels.data()), width, height,
                               ZXing::ImageFormat::RGBX);
  const auto hints = ZXing::DecodeHints()
                         .setFormats(ZXing::BarcodeFormat::QRCode)
                         .setTryHarder(false)
                         .setTryRotate(false)
                         .setCharacterSet("UTF-8");
  const ZXing::Result result = ZXing::ReadBarcode(frame.cropped(area.x, area.y, area.width, area.height), hints);
  return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

}  // namespace

void QRCam::scan_text(t_on_scan_result callback) {
  close();
  result_cb = std::move(callback);
  SetActive(true);
}

void QRCam::close() { SetActive(false); }

void QRCam::hide_context() {
  for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(false);
}

void QRCam::show_context() {
  for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(true);
}

void QRCam::OnCreated() {
  inst = this;
  originScale = image->GetNode()->LocalScale();
  GetNode()->KeepAcrossScenes();
  close();
}

void QRCam::OnShown() {
  if (Application::IsMobile()) StartRoutine(Scan());
}

void QRCam::Update() {
  constexpr int kLastUprightAngle = 150;
  if (Input::TouchCount() > 0 ? Input::TouchAt(0).phase == TouchPhase::Began : Input::MouseDown()) return close();
  if (!m_filming) return;
  const float turn = AskCamera("Rotation") > kLastUprightAngle ? -1 : 1;
  image->GetNode()->SetLocalScale(originScale * Vec3(turn, turn, 1));
}

void QRCam::OnHidden() {
  StopCamera();
  m_decoding = {};
  result_cb = nullptr;
}

Routine QRCam::Scan() {
  hide_context();
  if (Application::Platform() == PlatformKind::Android) co_await AskForCamera();
  if (!IsShown()) co_return;
  StartCamera();

  std::optional<std::string> text;
  while (!text) {
    co_await WaitFrame();
    if (m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      text = m_decoding.get();
    if (!text) TakeFrame();
  }
  const t_on_scan_result callback = result_cb;
  close();
  callback(*text);
}

Routine QRCam::AskForCamera() {
  constexpr const char* kPermissions = "android.support.v4.app.ActivityCompat";
  constexpr int kRequestCode = 321;
  constexpr float kPatience = 26;
  using NativeBridge::Call;

  if (Call<int64_t>("android.os.Build$VERSION", "SDK_INT") < Call<int64_t>("android.os.Build$VERSION_CODES", "M")) {
    if (Call<bool>(kNativeCamera, "RequestAuthorization")) co_return;
    AlertMgr::Inst().Show(AlertType::OK, kMsgCameraRefused);
    co_return close();
  }
  const std::vector<NativeValue> camera = {NativeBridge::kActivity, Call("android.Manifest$permission", "CAMERA")};
  const NativeValue granted = Call("android.content.pm.PackageManager", "PERMISSION_GRANTED");
  const std::filesystem::path marker = std::filesystem::path(ABResMgr::ramdir()) / "__cam_permisssion_.txt";
  const double end = Clock::RealTime() + kPatience;
  for (bool asked = false; Call(kPermissions, "checkSelfPermission", camera) != granted; asked = true) {
    if (!asked) {
      // Asked before, and no reason is to be shown: the player has refused for good.
      if (!Call<bool>(kPermissions, "shouldShowRequestPermissionRationale", camera) && exists(marker)) co_return;
      Call(kPermissions, "requestPermissions", {camera[0], camera[1], kRequestCode});
      Files::WriteAtomically(marker, "");
    }
    if (Clock::RealTime() > end) co_return close();
    co_await WaitRealSeconds(0.5f);
  }
}

void QRCam::StartCamera() {
  cams_hide =
      Camera::All().Where([](const Ref<Camera>& camera) { return !(camera->cullingMask & Layer::Mask(Layer::kUI)); });
  for (const Ref<Camera>& camera : cams_hide) camera->SetEnabled(false);
  m_filming = true;
  NativeBridge::Call(kNativeCamera, "Start");
  show_context();
}

void QRCam::StopCamera() {
  for (const Ref<Camera>& camera : std::exchange(cams_hide, {})) {
    if (camera) camera->SetEnabled(true);
  }
  image->SetTexture(webCameraTexture = nullptr);
  if (std::exchange(m_filming, false)) NativeBridge::Call(kNativeCamera, "Stop");
}

void QRCam::TakeFrame() {
  constexpr int kLeastHeight = 50;  // A camera that is still starting gives less.
  NativeValue frame = NativeBridge::Call(kNativeCamera, "TakeFrame");
  auto* pixels = std::get_if<std::string>(&frame);
  const int width = AskCamera("Width");
  const int height = AskCamera("Height");
  if (!pixels || height < kLeastHeight) return;

  if (!webCameraTexture || webCameraTexture->Width() != width || webCameraTexture->Height() != height) {
    image->SetTexture(webCameraTexture = New<Texture>(width, height));
    image->SetPixelsPerUnit(static_cast<float>(height) / GlobalSettings::GameHeight);
  }
  webCameraTexture->SetBlock(0, 0, width, height, AsBytes(*pixels));
  if (m_decoding.valid()) return;

  const Vec2 whole(width, height);
  const Vec2 size = glm::min(validate->Dimensions() * image->PixelsPerUnit(), whole);
  const Rect area = Rect::FromMinMax(glm::floor((whole - size) / 2.0f), glm::floor((whole + size) / 2.0f));
  if (area.width >= 1 && area.height >= 1)
    m_decoding = std::async(std::launch::async, &Decode, std::move(*pixels), width, height, area);
}

Ptr<Texture> QRCam::encode2tex(const std::string& text, int width, int height) {
  return GenerateQRWhiteLogon(text, width, height);
}

Ptr<Texture> QRCam::GenerateQRWhiteLogon(const std::string& content, int width, int height) {
  constexpr int kHighestCorrection = 8;
  const std::u32string characters = ToCodePoints(content);
  const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                    .setEncoding(ZXing::CharacterSet::UTF8)
                                    .setMargin(0)
                                    .setEccLevel(kHighestCorrection)
                                    .encode(std::wstring(characters.begin(), characters.end()), width, height);
  // Rows run upwards here, so transposing turns the code instead of mirroring it.
  const auto code = New<Texture>(bits.height(), bits.width(), TextureFormat::Rgb);
  for (int y = 0; y < code->Height(); ++y) {
    for (int x = 0; x < code->Width(); ++x) code->SetPixel(x, y, bits.get(y, x) ? kBlack : kWhite);
  }
  const Ptr<Texture> logo = inst ? inst->logon : nullptr;
  for (int y = 0; logo && y < logo->Height(); ++y) {
    for (int x = 0; x < logo->Width(); ++x) {
      code->SetPixel((code->Width() - logo->Width()) / 2 + x, (code->Height() - logo->Height()) / 2 + y,
                     logo->GetPixel(x, y));
    }
  }
  return code;
}

}  // namespace kelm
