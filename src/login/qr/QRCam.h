// The phone's full-screen scanner, and the drawing of codes. Camera frames come through the native bridge.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class Sprite;
class Texture;
class TextureSprite;

class QRCam : public Component {
 public:
  using t_on_scan_result = Delegate<void(const std::string&)>;

  // The native camera: "Start", "Stop", "Width", "Height", "Rotation", and "TakeFrame", which gives the RGBA bytes of a
  // new frame, bottom row first, or nothing.
  static constexpr const char* kNativeCamera = "DeviceCamera";

  static inline Ref<QRCam> inst;

  // Starts anew. Any touch cancels.
  void scan_text(t_on_scan_result callback);
  void close();
  void hide_context();
  void show_context();

  // With the scanner's logo in the middle, if it has one.
  static Ptr<Texture> encode2tex(const std::string& text, int width, int height);
  static Ptr<Texture> GenerateQRWhiteLogon(const std::string& content, int width, int height);

 private:
  void OnCreated() override;
  void OnShown() override;
  void Update() override;
  void OnHidden() override;

  Routine Scan();
  // Closes the view if the answer is no.
  Routine AskForCamera();
  void StartCamera();
  void StopCamera();
  void TakeFrame();

  Ref<TextureSprite> image;
  Ref<Sprite> validate;  // The viewfinder: only what it covers is decoded.
  Ptr<Texture> logon;
  Vec3 originScale{1};

  t_on_scan_result result_cb;
  bool m_filming = false;
  Ptr<Texture> webCameraTexture;
  List<Ref<Camera>> cams_hide;
  std::future<std::optional<std::string>> m_decoding;  // One frame at a time, on a thread of its own.
};

}  // namespace kelm
