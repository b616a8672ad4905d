// The horn shouts that other players (and this one) paid to send to the whole server, waiting to be shown one after
// another in the horn box.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/chat/ChatItem.h"

namespace kelm {

// Appended at the end, taken from the front.
class HornLibrary : public BaseCacheLibrary<ChatItem> {};

class HornMgr : public ISingleton<HornMgr>, public IModule {
 public:
  // Each shout shows for seconds, and shouts may come faster than that: a full queue drops the newcomer.
  static constexpr int kMostQueued = 64;

  // Once a second while a scene is ready: the box opens for shouts that came during a load.
  void Update() override;

  // Closes the box while no scene is ready.
  bool OpenHorn();
  void OpenHornWin();
  void OpenHornWinByAdd(const Ptr<ChatItem>& item);
  void AddHornItem(const Ptr<ChatItem>& item);
  // The head of the queue, which stays there.
  Ptr<ChatItem> GetCurrentHornInfo() const;
  void RemoveCurrentHorn();

  Ptr<HornLibrary> HornInfoLibrary();

 private:
  Ptr<HornLibrary> hornInfoLibrary;
  float time = 0;
};

}  // namespace kelm
