#include "engine/platform/WebRequest.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <future>

#include "engine/platform/Url.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"
#include "tests/support/HeapUse.h"

#if __has_feature(address_sanitizer)
// A program that ends while a worker is still inside a transfer leaves that worker's blocks to the system, and the
// leak checker itself says it cannot judge them while a thread runs: it is told to stand aside for such an end only.
static bool endingInATransfer = false;
extern "C" int __lsan_is_turned_off() { return endingInATransfer ? 1 : 0; }
#endif

namespace kelm {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using testing::Not;

// Serves on a free port for as long as it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")), m_thread([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { m_server.stop(); }

  std::string At(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
    return origin + ":" + std::to_string(m_port) + path;
  }

 private:
  httplib::Server& m_server;
  int m_port;
  std::jthread m_thread;
};

WebRequest Finished(WebRequest request) {
  WebRequest::WaitForAll();
  EXPECT_TRUE(request.IsDone());
  return request;
}

TEST(WebRequest, PostsRawBytesAndReadsTheBodyOfARefusal) {
  httplib::Server server;
  server.Post("/login", [](const Request& request, Response& response) {
    response.status = 403;
    response.body =
        request.get_param_value("name") + "|" + request.get_header_value("Content-Type") + "|" + request.body;
  });
  const Serving serving(server);
  const std::string zero(1, '\0');
  const auto request = Finished(WebRequest::Post(serving.At("/login?name=" + Url::Escape("a&b =晨")), zero,
                                                 {{"Content-Type", "application/json"}}));
  EXPECT_EQ(request.Status(), 403);
  EXPECT_EQ(request.Error(), "403 Forbidden");
  EXPECT_EQ(request.Text(), "a&b =晨|application/json|" + zero);
  EXPECT_ANY_THROW(WebRequest::Get(serving.At("/"), {{"A", "b\r\nC: d"}}));
}

// No request tests false and answers nothing; a request knows its address, and a body posted without a type of its
// own goes as a form.
TEST(WebRequest, NoRequestAnswersNothingAndABodyGoesAsAForm) {
  const WebRequest none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none.IsDone(), std::logic_error);
  EXPECT_THROW(none.Text(), std::logic_error);

  httplib::Server server;
  server.Post("/", [](const Request& request, Response& response) {
    response.body = request.get_header_value("Content-Type") + "|" + request.body;
  });
  server.Post("/large", [](const Request& request, Response& response) {
    response.body = request.get_header_value("Expect") + "|" + std::to_string(request.body.size());
  });
  const Serving serving(server);
  const auto request = Finished(WebRequest::Post(serving.At("/"), "a=1&b=2"));
  EXPECT_TRUE(request);
  EXPECT_EQ(request.Address(), serving.At("/"));
  EXPECT_EQ(request.Text(), "application/x-www-form-urlencoded|a=1&b=2");

  // A large body goes at once, without first asking whether the server will take it.
  const std::vector<WebHeader> bytes = {{"Content-Type", "application/octet-stream"}};
  EXPECT_EQ(Finished(WebRequest::Post(serving.At("/large"), std::string(3'000'000, 'x'), bytes)).Text(), "|3000000");
}

TEST(WebRequest, AStuckTransferHoldsUpNoOtherAndCanBeAborted) {
  std::promise<void> released;
  httplib::Server server;
  server.Get("/stuck", [&](const Request&, Response&) { released.get_future().wait(); });
  server.Get("/old", [](const Request&, Response& response) { response.set_redirect("/new"); });
  server.Get("/new", [](const Request&, Response& response) { response.body = std::string(3'000'000, 'x'); });
  const Serving serving(server);

  auto stuck = WebRequest::Get(serving.At("/stuck"));
  const auto moved = WebRequest::Get(serving.At("/old"));
  while (!moved.IsDone()) std::this_thread::yield();
  EXPECT_EQ(moved.Body().size(), 3'000'000u);
  EXPECT_FALSE(stuck.IsDone());
  stuck.Abort();
  EXPECT_EQ(Finished(stuck).Error(), "Operation was aborted by an application callback");
  released.set_value();
}

// A server that answers nothing for long is given up on: the transfer fails, and never hangs its caller.
TEST(WebRequest, ATransferThatStallsFails) {
  std::promise<void> released;
  httplib::Server server;
  server.Get("/silent", [&](const Request&, Response&) { released.get_future().wait(); });
  const Serving serving(server);
  const auto silent = WebRequest::Get(serving.At("/silent"));
  const auto start = std::chrono::steady_clock::now();
  while (!silent.IsDone() && std::chrono::steady_clock::now() - start < std::chrono::minutes(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const bool gaveUp = silent.IsDone();
  released.set_value();
  ASSERT_TRUE(gaveUp);
  EXPECT_TRUE(silent.Failed());
}

// The program may end in the middle of a transfer: the worker stops before what it works on is freed.
TEST(WebRequest, TheProgramEndsCleanlyInTheMiddleOfATransfer) {
  httplib::Server server;
  server.Get("/endless", [](const Request&, Response& response) {
    response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(64 * 1024, 'x');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  const Serving serving(server);
  const auto endWhileReceiving = [&] {
    const auto receiving = WebRequest::Get(serving.At("/endless"));
    while (receiving.BytesReceived() == 0) std::this_thread::yield();
#if __has_feature(address_sanitizer)
    endingInATransfer = true;
#endif
    std::exit(receiving.IsDone() ? 1 : 0);
  };
  EXPECT_EXIT(endWhileReceiving(), testing::ExitedWithCode(0), "");
}

TEST(WebRequest, ReadsLocalFilesButNoServerCanRedirectToOne) {
  const std::string path = ScratchFolder() / "100% 好.txt";
  std::ofstream(path) << "\xEF\xBB\xBFhello";
  EXPECT_EQ(Finished(WebRequest::Get("file://" + path)).Text(), "hello");
  EXPECT_TRUE(Finished(WebRequest::Get("file://" + path + ".missing")).Failed());

  httplib::Server server;
  server.Get("/", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
  const Serving serving(server);
  const auto request = Finished(WebRequest::Get(serving.At("/?password=hunter2")));
  EXPECT_TRUE(request.Failed());
  EXPECT_THAT(request.Error(), Not(HasSubstr("hunter2")));
  EXPECT_EQ(request.Text(), "");
}

// A certificate for "localhost", signed by its own key.
struct Certificate {
  Certificate() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  // Makes the transfers trust it.
  void Trust() const {
    const std::string trusted = ScratchFolder() / "trusted.pem";
    FILE* file = fopen(trusted.c_str(), "w");
    PEM_write_X509(file, certificate.get());
    fclose(file);
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);
  }

  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

TEST(WebRequest, HttpsNeedsATrustedCertificateForThatHost) {
  const Certificate certificate;
  httplib::SSLServer server(certificate.certificate.get(), certificate.key.get());
  server.Get("/", [](const Request&, Response& response) { response.body = "secure"; });
  const Serving serving(server);
  const auto fetch = [&](const char* origin) { return Finished(WebRequest::Get(serving.At("/", origin))); };
  EXPECT_THAT(fetch("https://localhost").Error(), HasSubstr("certificate"));

  certificate.Trust();
  EXPECT_EQ(fetch("https://localhost").Text(), "secure");
  EXPECT_THAT(fetch("https://127.0.0.1").Error(), HasSubstr("certificate"));
}

// Only the web's own two protocols are spoken, and a secure address is never redirected to a plain one.
TEST(WebRequest, SpeaksOnlyTheWebsProtocolsAndASecureOneStaysSecure) {
  for (const char* url : {"ftp://127.0.0.1:1/file", "dict://127.0.0.1:1/word", "telnet://127.0.0.1:1"}) {
    EXPECT_EQ(Finished(WebRequest::Get(url)).Error(), "Unsupported protocol") << url;
  }

  httplib::Server plain;
  plain.Get("/plain", [](const Request&, Response& response) { response.body = "plain"; });
  std::string secureHere;
  plain.Get("/up", [&](const Request&, Response& response) { response.set_redirect(secureHere); });
  const Serving plainServing(plain);
  const Certificate certificate;
  certificate.Trust();
  httplib::SSLServer secure(certificate.certificate.get(), certificate.key.get());
  secure.Get("/down", [&](const Request&, Response& response) { response.set_redirect(plainServing.At("/plain")); });
  secure.Get("/across", [&](const Request&, Response& response) { response.set_redirect("/here"); });
  secure.Get("/here", [](const Request&, Response& response) { response.body = "here"; });
  const Serving secureServing(secure);
  secureHere = secureServing.At("/here", "https://localhost");
  EXPECT_EQ(Finished(WebRequest::Get(secureServing.At("/across", "https://localhost"))).Text(), "here");
  EXPECT_EQ(Finished(WebRequest::Get(plainServing.At("/up"))).Text(), "here");
  const auto down = Finished(WebRequest::Get(secureServing.At("/down", "https://localhost")));
  EXPECT_TRUE(down.Failed());
  EXPECT_EQ(down.Text(), "");
}

// Each request has a connection of its own, so that no server is kept waiting on one left open.
TEST(WebRequest, EachRequestHasAConnectionOfItsOwn) {
  httplib::Server server;
  server.Get("/",
             [](const Request& request, Response& response) { response.body = std::to_string(request.remote_port); });
  const Serving serving(server);
  const std::string first = Finished(WebRequest::Get(serving.At("/"))).Text();
  const std::string second = Finished(WebRequest::Get(serving.At("/"))).Text();
  EXPECT_FALSE(first.empty());
  EXPECT_NE(first, second);
}

// A transfer done keeps nothing of what it sent: many requests with long headers leave the memory as it was.
TEST(WebRequest, ATransferDoneKeepsNothingOfWhatItSent) {
  httplib::Server server;
  server.Get("/", [](const Request&, Response& response) { response.body = "ok"; });
  const Serving serving(server);
  const std::vector<WebHeader> headers = {{"X-Long", std::string(8000, 'x')}};
  const auto fetch = [&](int count) {
    for (int i = 0; i < count; ++i) EXPECT_EQ(Finished(WebRequest::Get(serving.At("/"), headers)).Text(), "ok");
  };
  fetch(20);
  const int64_t before = BytesInUse();
  fetch(200);
  EXPECT_LT(BytesInUse() - before, 512 * 1024);
}

// A proxy set for the desktop cannot reach the program's own loopback, so that is reached past it.
TEST(WebRequest, TheLoopbackIsReachedPastAProxy) {
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  httplib::Server server;
  server.Get("/", [](const Request&, Response& response) { response.body = "near"; });
  const Serving serving(server);
  EXPECT_EQ(Finished(WebRequest::Get(serving.At("/"))).Text(), "near");
}

// While a transfer runs it shows its share of the bytes expected and nothing else; once done, its status and body.
TEST(WebRequest, ShowsItsProgressUntilItIsDone) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  httplib::Server server;
  server.Get("/half", [&](const Request&, Response& response) {
    response.set_content_provider(2000, "text/plain", [&](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) released.wait();
      return sink.write(std::string(1000, 'x').data(), 1000);
    });
  });
  server.Get("/bad", [](const Request&, Response& response) { response.status = 400; });
  server.Get("/fine", [](const Request&, Response& response) { response.status = 399; });
  const Serving serving(server);

  auto request = WebRequest::Get(serving.At("/half"));
  while (request.BytesReceived() < 1000) std::this_thread::yield();
  EXPECT_EQ(request.Progress(), 0.5f);
  EXPECT_EQ(request.Status(), 0);
  EXPECT_FALSE(request.Failed());
  EXPECT_EQ(request.Text(), "");
  EXPECT_TRUE(request.Body().empty());
  release.set_value();
  request = Finished(request);
  EXPECT_EQ(request.Progress(), 1);
  EXPECT_EQ(request.Status(), 200);
  EXPECT_FALSE(request.Failed());
  EXPECT_EQ(request.Text().size(), 2000u);
  request.Abort();
  EXPECT_EQ(request.Text().size(), 2000u) << "aborting what is done changes nothing";

  const auto bad = Finished(WebRequest::Get(serving.At("/bad")));
  EXPECT_EQ(bad.Error(), "400 Bad Request");
  EXPECT_EQ(bad.Progress(), 1) << "done, though no length was given";
  const auto fine = Finished(WebRequest::Get(serving.At("/fine")));
  EXPECT_EQ(fine.Status(), 399);
  EXPECT_FALSE(fine.Failed());
}

// Letters, digits and "-._~" stand as they are, from the first of each run to the last; every other byte is escaped.
TEST(Url, EscapingKeepsOnlyTheUnreservedCharacters) {
  EXPECT_EQ(Url::Escape("az AZ 09-._~"), "az%20AZ%2009-._~");
  EXPECT_EQ(Url::Escape("`{@[/:\x7f晨"), "%60%7B%40%5B%2F%3A%7F%E6%99%A8");
}

TEST(Url, SecretsAreCutForTheLog) {
  EXPECT_EQ(Url::ForLog("https://me:p@ss@host:8/a@b?token=1#x"), "https://host:8/a@b");
  EXPECT_EQ(Url::ForLog("http://host?mail=a@b"), "http://host");
  EXPECT_EQ(Url::ForLog("https://@host/a"), "https://host/a");
  EXPECT_EQ(Url::ForLog(""), "");
}

TEST(Url, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Url::SetOpener([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///bin/sh", "--help", "/tmp/x.desktop?key=hunter2", "http://a\nb", ""}) {
    EXPECT_FALSE(Url::Open(url));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(Not(HasSubstr("hunter2"))));
  }
  // What a server sends may hold spaces; only control characters are refused.
  for (const char* url : {"HTTPS://example.org/?a=$(b);c", "mailto:help@example.org?subject=A lost sword"}) {
    EXPECT_TRUE(Url::Open(url)) << url;
  }
  EXPECT_THAT(opened,
              testing::ElementsAre("HTTPS://example.org/?a=$(b);c", "mailto:help@example.org?subject=A lost sword"));
}

}  // namespace
}  // namespace kelm
