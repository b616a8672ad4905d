/*
 * Gives one shared service, built on first use and destroyed at exit.
 */
#include "login/sdk/SDKService.h"

namespace kelm {

SDKService& SDKService::Inst() {
  static SDKService service;
  return service;
}
void SDKService::Init() {}
void SDKService::ExitSDK() {}
bool SDKService::isChannelHasExitDialog() { return false; }

}  // namespace kelm
