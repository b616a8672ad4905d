// The fireworks that players set off with a greeting: the text that this player is sending with one, and the queue of
// announced fireworks that the firework strip shows one after another, each with its screen effect.
#pragma once

#include <string>

#include "base/Any.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class FireworkItem : public Object {
 public:
  std::string senderName;
  int firewokeEffectId = 0;  // an Efx row
  std::string content;
};

// Appended at the end, taken from the front.
class FireworkLibrary : public BaseCacheLibrary<FireworkItem> {};

class FireworkMgr : public ISingleton<FireworkMgr>, public IModule {
 public:
  // Each firework plays for seconds: a full queue drops the newcomer, though its line still goes into the chat.
  static constexpr int kMostQueued = 64;

  enum class FireworkRetnType { ShowFirework, CloseFirework };
  // The argument of the Firework event; for ShowFirework `obj` is the effect's path.
  struct FireworkRetnObj : Object {
    FireworkRetnType type = FireworkRetnType::ShowFirework;
    Any obj;
  };

  // The greeting that the player wrote for the next firework; empty when none.
  std::string GetFireworkContent();
  void RequestUseFirework(uint32_t gid, const std::string& text, int count);
  // A firework that the server announced, this player's own included.
  void AddFireWorkByOther(const CGOperateClientNotify& notice);
  void OpenFirewokWinByAdd(const Ptr<FireworkItem>& item);
  void OpenFireworkWin();
  // The head of the queue, which stays there.
  Ptr<FireworkItem> GetCurrentFireworkInfo() const;
  void RemoveCurrentFirework();
  // Closes the strip while no scene is ready.
  bool IsOpenFirework();
  // Not ticked by the frame.
  void Update() override;

  Ptr<FireworkLibrary> FireworkInfoLib();

 private:
  float timeCD = 0;
  Ptr<FireworkLibrary> fireworkInfoLib;
  std::string curContent;
};

}  // namespace kelm
