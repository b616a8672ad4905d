// Knows which kinds of thing are waiting for the player. Features set them, and the pages that they lead to clear them.
#pragma once

#include "base/EnumNames.h"
#include "base/Signal.h"
#include "core/ISingleton.h"

namespace kelm {

// Bits.
enum class RedpointType {
  None = 1,
  Attribute = 2,
  Skill = 4,
  Godship = 8,
  Fame = 16,
  Achv_Person = 32,
  Achv_Social = 64,
  Achv_Equip = 128,
  Achv_Adv = 256,
};

template <>
inline constexpr int kEnumLimit<RedpointType> = 257;

class RedpointMgr : public ISingleton<RedpointMgr> {
 public:
  RedpointType data() const { return m_data; }
  void set_data(RedpointType kinds);

  // Does nothing while the function that it leads to is locked.
  void AddNotice(RedpointType kind);
  void RemoveNotice(RedpointType kind);
  bool Contain(RedpointType kind) const;
  void ClearAll();
  // Looks for what a new level may have brought. It never clears.
  void Refresh();

  // Achievements are of the kinds 1 to 4.
  void CheckAchv();
  void CheckAchievement(int kind);
  void RemoveAchvNotice(int kind);
  static RedpointType AchvMap(int kind);

  static bool IsUnlocked(RedpointType kind);
  // The id of the function that gates it, or 0.
  static int UnlockMap(RedpointType kind);

  Signal<> OnDataChange;

 private:
  RedpointType m_data = RedpointType::None;
};

}  // namespace kelm
