// The publisher's account service. Its accounts last as long as the server that it is served on.
#pragma once

namespace kelm {

class HttpServer;

namespace AccountService {

void Serve(HttpServer& http);

}  // namespace AccountService
}  // namespace kelm
