/*
 * Starts and stops the bundle manager and sets its rhythm. The constructor claims inst, so init
 * returns the same manager from then on. OnCreated opens the download thread, mounts the resident
 * bundles and starts two timers, for releasing assets and for the ticker; LateUpdate trims the
 * list of cached bundles.
 */
#include "resources/ABResMgr.h"

#include <malloc.h>

#include "engine/platform/Device.h"
#include "resources/bundles/ResidentBundles.h"
#include "resources/download/ABDownloadThread.h"
#include "resources/download/AbFirstPkgDownload.h"

namespace kelm {
namespace {

constexpr float kFirstReleaseSeconds = 10;
constexpr float kReleaseIntervalSeconds = 180;
constexpr float kFirstTickSeconds = 1;
constexpr float kTickIntervalSeconds = 0.5f;

}  // namespace

Ref<ABResMgr> ABResMgr::init() { return inst ? inst : Node::Create("ABResMgr")->AddComponent<ABResMgr>(); }

ABResMgr::ABResMgr() {
  if (inst) Fail("there is a bundle manager already");
  inst = this;
}

void ABResMgr::OnCreated() {
  cpucount = Device::Facts().processorCount;
  ABDownloadThread::open();
  m_resident = New<ResidentBundles>();
  Assets::Mount(m_resident);
  GetNode()->KeepAcrossScenes();
  // The first release comes after 10 seconds, later ones 180 seconds apart.
  CallRepeating(kFirstReleaseSeconds, kReleaseIntervalSeconds, {this, &ABResMgr::do_gc});
  CallRepeating(kFirstTickSeconds, kTickIntervalSeconds, {this, &ABResMgr::Tick});
}

void ABResMgr::LateUpdate() { release_cached_List(); }

void ABResMgr::OnDestroyed() {
  // Routines stop first, so that none goes on while the thread, the bundles and the records go
  // away.
  StopAllRoutines();
  ABDownloadThread::close();
  AbFirstPkgDownload::destroy();
  clean();
  Assets::Unmount(m_resident);
}

void ABResMgr::Tick() { ticker(); }

WebRequest ABResMgr::ReadFromPackage(const std::string& name) {
  return WebRequest::Get(to_www_path(romdir() + "/" + name));
}

// Always takes a frame, so that no caller is answered from inside its own call.
Routine ABResMgr::Finished(WebRequest request) {
  do {
    co_await WaitFrame();
  } while (!request.IsDone());
}

void ABResMgr::TrimHeap() { malloc_trim(0); }

}  // namespace kelm
