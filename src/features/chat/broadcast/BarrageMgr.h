// The team's chat lines, waiting to fly across the screen in the barrage.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/chat/ChatItem.h"

namespace kelm {

// Appended at the end, taken from the front.
class BarrageLibrary : public BaseCacheLibrary<ChatItem> {};

class BarrageMgr : public ISingleton<BarrageMgr>, public IModule {
 public:
  // Lines fly four at a time and take seconds to cross: a full queue drops the newcomer.
  static constexpr int kMostQueued = 64;

  // Not ticked by the frame: the barrage opens at each message, whatever the scene.
  void Update() override;

  void OpenBarrageWinByAdd(const Ptr<ChatItem>& item);
  void OpenBarrageWin();
  bool OpenBarrage() const;
  // The head of the queue, which stays there.
  Ptr<ChatItem> GetCurrentBarrageInfo() const;
  void RemoveCurrentBarrage();
  void AddBarrageItem(const Ptr<ChatItem>& item);

  Ptr<BarrageLibrary> BarrageInfoLibrary();

 private:
  Ptr<BarrageLibrary> barrageInfoLibrary;
  float time = 0;
};

}  // namespace kelm
