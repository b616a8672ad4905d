// The rumours: the queue that the rumour strip shows, one after another, and the list of those that come back. It also
// holds what the horn, barrage and firework overlays share: the scrolling speed and whether a scene is ready for them.
#pragma once

#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/chat/broadcast/RumorItem.h"

namespace kelm {

class RumorMgr : public ISingleton<RumorMgr>, public IModule {
 public:
  static constexpr int kSpeedConst = 130100062;  // constant: scene units a second

  // Builds the client's own rumours anew, on every entry into the world.
  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  // The repeat check, once a second while a scene is ready.
  void Update() override;

  // Closes the strip while no scene is ready.
  bool VerifyOpenRumor();
  void OpenRumorWinByAdd(const Ptr<RumorItem>& item);
  // The head of the queue, which stays there; showing it also puts it into the chat.
  Ptr<ChatItem> GetCurrentRumorInfo();
  void RemoveCurrentRumor();
  // Queued and made to repeat; the strip is not opened.
  Ptr<RumorItem> AddRumorItem(const Ptr<ChatItem>& item);
  Ptr<RumorItem> AddRumorItem(const Ptr<ChatItem>& item, int configID);
  // A rumour of the item's fields, and with `configID` of that Chat row's channel and repeats.
  void CopyItem(const Ptr<ChatItem>& item, Ptr<RumorItem>& rumor);
  void CopyItem(const Ptr<ChatItem>& item, Ptr<RumorItem>& rumor, int configID);
  // Read again while the table says 0.
  int Speed();
  // The time a scroll over `distance` takes at Speed; none when the table's speed is not above 0, so that such a
  // scroll ends at once rather than never.
  float ScrollSeconds(float distance);
  std::string GetMapName(const std::string& stringID) const;

  Ptr<kelm::RumorLibrary> RumorLibrary();
  Ptr<kelm::RumorLibrary> TempLibrary();

 private:
  float time = 0;
  Ptr<kelm::RumorLibrary> rumorLibrary;
  Ptr<kelm::RumorLibrary> tempLibrary;
  int speed = 0;
};

}  // namespace kelm
