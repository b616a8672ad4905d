// Offers the player to share a picture when something worth showing has happened. Each offer is a row of the Share
// table.
#pragma once

#include <optional>
#include <string>

#include "base/List.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "engine/scene/Routine.h"

namespace kelm {

class BagItem;
class UIShareParam;
struct ShareShareConfig;

enum class ShareType {
  Level = 1,
  Fight,
  CraftEquip,
  Unique,
  Refine,
  Jewelry,
  Ride,
  Fashion,
  Defeat,
  Achievement,
  CraftInfo
};
enum class SharePlatform { Facebook = 10, WeChat = 22 };
enum class ShareResult { Succeeded = 1, Failed, Cancelled };

class ShareMgr : public ISingleton<ShareMgr> {
 public:
  static bool IsPlatformSupport();
  static Row<ShareShareConfig> GetShareConfig(ShareType type);

  // The channel's own layer does the sharing, and picks the platform itself.
  void Share(const std::string& imgLocalPath, SharePlatform platform);
  void OnShareResultHandler(ShareResult state);

  void ShareLevel(uint32_t level);
  // Once for each threshold that a role crosses on this device.
  void ShareFight(int val);
  void ShareCraftEquip(int id);
  void ShareUnique(int id);
  void ShareRefine(const Ptr<BagItem>& item);
  void ShareJewelry(int id);
  void ShareRide(int id);
  void ShareFashion(int id);
  void ShareDefeat(int count);
  void ShareAchievement(int id);
  void OnNewItemAdd(const Ptr<BagItem>& item);
  // At the player's own request, so without any rule.
  void ShareCraftInfo();

 private:
  void ShowUI(const Row<ShareShareConfig>& row, const List<std::string>& args);
  Routine OpenWhenFree(Ptr<UIShareParam> param);
};

}  // namespace kelm
