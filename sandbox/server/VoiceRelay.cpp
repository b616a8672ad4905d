/*
 * Holds messages in one queue under a mutex until a request to the inbox route takes them all as a
 * JSON array, so a message is handed out once.
 */
#include "sandbox/server/VoiceRelay.h"

#include <mutex>
#include <vector>

#include "base/Json.h"
#include "sandbox/server/HttpServer.h"

namespace kelm::VoiceRelay {
namespace {

std::mutex queueMutex;
std::vector<Message> queue;

HttpReply TakeAll(const HttpRequest&) {
  std::vector<Message> waiting;
  {
    // Swapping under the lock and building the JSON after it keeps posting threads from waiting on
    // the formatting. An empty queue gives an empty array.
    const std::lock_guard lock(queueMutex);
    waiting.swap(queue);
  }
  List<Json> messages;
  for (const Message& message : waiting) {
    messages.Add(Json::Object({{"from", message.fromId},
                               {"name", message.name},
                               {"vocation", message.vocation},
                               {"sex", message.sex},
                               {"channel", message.channel},
                               {"parameter", message.parameter},
                               {"duration", message.duration},
                               {"text", message.text}}));
  }
  return {Json::Array(messages).Text(), 200, "application/json"};
}

}  // namespace

void Serve(HttpServer& http) { http.Route(kInboxPath, &TakeAll); }

void Post(const Message& message) {
  const std::lock_guard lock(queueMutex);
  queue.push_back(message);
}

}  // namespace kelm::VoiceRelay
