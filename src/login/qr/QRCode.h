// A desktop without a channel borrows a phone's login and store. It shows a code, the phone scans it, and both then
// poll a relay service. This is the view that shows the code, and the phone's handling of what it has scanned.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Texture;
class TextureSprite;
class WebRequest;

class QRCode : public Component {
 public:
  static bool showQRCode();
  // The relay's address: the version service's, with its host resolved.
  static std::string url();
  static std::string create_login_code(const std::string& session);

  void show_login_qr();
  void show_purchase_qr(const std::string& payData);

  static void scan_qrcode();
  static void OnScanned(const std::string& text);

 private:
  void OnCreated() override;
  void OnShown() override;

  Routine RunLoginCode();
  Routine RunPayCode(std::string payData);
  // Ends with `poll` holding an answer, a failure, or nothing when the code has run out.
  Routine AwaitPhone(std::string session, WebRequest* poll);
  void create_code_image(const std::string& text);
  void reset_qr_image();
  void on_net_error(const std::string& error, Delegate<void()> retry);
  Delegate<void()> WhileShown(Delegate<void()> action);

  static inline std::string _url;

  Ref<TextureSprite> qr_image;
  bool isLogin = false;  // Shows the login code as soon as it is shown.
  Ptr<Texture> origin_tex;
  Ref<RunningRoutine> m_loginRoutine;
  Ref<RunningRoutine> m_payRoutine;
};

}  // namespace kelm
