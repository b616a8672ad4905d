#include "login/qr/QRCode.h"

#include <netdb.h>

#include "app/Game.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "login/LoginMgr.h"
#include "login/qr/QRCam.h"
#include "login/qr/QRExchange.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

COMPONENT(QRCode, Component, FIELDS(qr_image, isLogin));

namespace {

constexpr int kMsgNotOurCode = 100808;
constexpr int kMsgLoginCodeExpired = 100809;
constexpr int kMsgPayCodeExpired = 100810;
constexpr int kMsgRelayUnreachable = 100811;
constexpr int kMsgCodeOfOtherServer = 100937;

constexpr const char* kNoAddress = "not defined ip";
constexpr std::string_view kNothingYet = "1";
constexpr int kCodeSize = 256;
constexpr float kCodeLifetime = 180;
constexpr float kPollInterval = 0.6f;
constexpr float kRoleDataPatience = 60;
constexpr float kPayDataPatience = 40;

Wait Finished(const WebRequest& request) {
  return WaitUntil([request] { return request.IsDone(); });
}

std::string BodyOf(const WebRequest& request) { return std::string(AsText(request.Body())); }

WebRequest Post(const char* path, std::string body) { return WebRequest::Post(QRCode::url() + path, std::move(body)); }

std::optional<std::string> Resolve(const std::string& host) {
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return std::nullopt;
  char address[NI_MAXHOST] = "";
  getnameinfo(found->ai_addr, found->ai_addrlen, address, sizeof address, nullptr, 0, NI_NUMERICHOST);
  const bool isV6 = found->ai_family == AF_INET6;
  freeaddrinfo(found);
  return isV6 ? fmt::format("[{}]", address) : address;
}

void LendLogin(const std::string& code) {
  const size_t bar = code.find('|');
  if (bar != code.npos && code.substr(bar + 1) != QRCode::url()) return AlertMgr::Inst().ShowMsg(kMsgCodeOfOtherServer);
  LoginMgr::Inst().RequestLoginEnter([session = code.substr(0, bar)](const std::string& accountReply,
                                                                     const std::string& handOverText) {
    Post("/ssd", LoginHandOver{accountReply, handOverText, session}.encode_login_data());
    StartRoutine(LoginMgr::Inst(),
                 Game::query_data(kRoleDataPatience, QRCode::url() + "/gcrd", session, [](const std::string& roleData) {
                   LoginMgr::Inst().ExtParamFromQRCode(SessionMessage::Decode(roleData).content);
                 }));
  });
}

void PayForDesktop(const std::string& session) {
  const auto report = [session](const std::string& result, uint8_t platformId) {
    Post("/ssd", PayResult{result, platformId, session}.encode_pay_data());
  };
  StartRoutine(LoginMgr::Inst(), Game::query_data(kPayDataPatience, QRCode::url() + "/gpd", session,
                                                  [report](const std::string& payData) {
                                                    SDKService::Instance().PurchaseScanned(payData, report);
                                                  }));
}

}  // namespace

bool QRCode::showQRCode() { return !Application::IsMobile(); }

std::string QRCode::url() {
  if (!_url.empty()) return _url;
  const std::string& service = ABResMgr::cur_ncf_url;
  const size_t scheme = service.find("://");
  if (scheme == service.npos) return kNoAddress;
  // A certificate names the host, so only a plain address may lose its name.
  if (!service.starts_with("http://")) return _url = service;
  const std::string rest = service.substr(scheme + 3);
  const size_t hostEnd = std::min(rest.rfind(':') != rest.npos ? rest.rfind(':') : rest.find('/'), rest.size());
  const auto address = Resolve(rest.substr(0, hostEnd));
  if (address) return _url = "http://" + *address + rest.substr(hostEnd);
  Log::Error("the relay's host {0} is not known", rest.substr(0, hostEnd));
  return kNoAddress;
}

std::string QRCode::create_login_code(const std::string& session) { return "l:" + session + '|' + url(); }

void QRCode::OnCreated() { origin_tex = qr_image->GetTexture(); }

void QRCode::OnShown() {
  if (!showQRCode()) return SetActive(false);
  if (isLogin) show_login_qr();
}

void QRCode::show_login_qr() {
  StopRoutine(m_loginRoutine);
  m_loginRoutine = StartRoutine(RunLoginCode());
}

void QRCode::show_purchase_qr(const std::string& payData) {
  StopRoutine(m_payRoutine);
  m_payRoutine = StartRoutine(RunPayCode(payData));
}

Routine QRCode::RunLoginCode() {
  const Delegate<void()> again{this, &QRCode::show_login_qr};
  reset_qr_image();
  co_await WaitFrame();
  const WebRequest opening = WebRequest::Get(url() + "/gs");
  co_await Finished(opening);
  if (opening.Failed()) co_return on_net_error(opening.Error(), again);
  create_code_image(create_login_code(opening.Text()));

  for (WebRequest poll;;) {
    co_await AwaitPhone(opening.Text(), &poll);
    if (!poll) co_return AlertMgr::Inst().Show(AlertType::OK, kMsgLoginCodeExpired, WhileShown(again));
    if (poll.Failed()) co_return on_net_error(poll.Error(), again);
    const LoginHandOver login = LoginHandOver::decode_login_data(BodyOf(poll));
    const auto reportRole = [session = login.session](const std::string& roleData) {
      Post("/scrd", SessionMessage{roleData, session}.Encode());
    };
    LoginMgr::Inst().AccountLogin(login.accountReply, login.handOverText, reportRole, true);
  }
}

Routine QRCode::RunPayCode(std::string payData) {
  const Delegate<void()> again{this, [this, payData] { show_purchase_qr(payData); }};
  reset_qr_image();
  const WebRequest opening = Post("/gs_pay", payData);
  co_await Finished(opening);
  if (opening.Failed()) co_return on_net_error(opening.Error(), again);
  create_code_image("p:" + opening.Text());

  WebRequest poll;
  co_await AwaitPhone(opening.Text(), &poll);
  if (!poll) co_return AlertMgr::Inst().Show(AlertType::OK, kMsgPayCodeExpired, WhileShown(again));
  if (poll.Failed()) co_return on_net_error(poll.Error(), nullptr);
  const PayResult paid = PayResult::decode_pay_data(BodyOf(poll));
  SDKService::Instance().on_pay_callback(paid.result, paid.platformId);
}

Routine QRCode::AwaitPhone(std::string session, WebRequest* poll) {
  for (const double end = Clock::RealTime() + kCodeLifetime; Clock::RealTime() <= end;) {
    co_await WaitSeconds(kPollInterval);
    *poll = Post("/gsd", session);
    co_await Finished(*poll);
    if (poll->Failed() || BodyOf(*poll) != kNothingYet) co_return;
  }
  *poll = {};
}

void QRCode::create_code_image(const std::string& text) {
  qr_image->SetTexture(QRCam::encode2tex(text, kCodeSize, kCodeSize));
}

void QRCode::reset_qr_image() { qr_image->SetTexture(origin_tex); }

void QRCode::on_net_error(const std::string& error, Delegate<void()> retry) {
  const std::string text = fmt::format("{}({})", Utility::getMsgContentFromId(kMsgRelayUnreachable), error);
  AlertMgr::Inst().Show(AlertType::OK, Utility::getMsgTitleFromId(kMsgRelayUnreachable), text,
                        WhileShown(std::move(retry)));
}

Delegate<void()> QRCode::WhileShown(Delegate<void()> action) {
  return {this, [this, action] {
            if (IsShown()) action();
          }};
}

// Few players ever scan, so the scanner is loaded on first use. It then stays.
void QRCode::scan_qrcode() {
  if (QRCam::inst) return QRCam::inst->scan_text(&OnScanned);
  const auto start = [](const std::string&, const Any& scanner) {
    Cast<Node>(scanner)->GetComponent<QRCam>()->scan_text(&OnScanned);
  };
  ResMgr::Inst().Load(ABType::Prefab, "UI/Prefab/QRCam", start, false, true);
}

void QRCode::OnScanned(const std::string& text) {
  if (text.starts_with("l:")) return LendLogin(text.substr(2));
  if (text.starts_with("p:")) return PayForDesktop(text.substr(2));
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgNotOurCode, [](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) scan_qrcode();
  });
}

}  // namespace kelm
