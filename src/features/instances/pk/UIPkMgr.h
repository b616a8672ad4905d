// Player killing in the open world: the player's mode and its requests, the red list, the killing value's wanted
// levels, and the name plates that follow all of these. It tells the windows with UI_Pk_Event and a PkModeRetnObj.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/instances/pk/PkMode.h"
#include "protocol/Combat.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
struct PkmodePkWantedConfig;

class UIPkMgr : public ISingleton<UIPkMgr>, public IModule {
 public:
  enum class PkModeRetnType { Select, AddRedPlayer, Hit };
  // The argument of UI_Pk_Event. The manager reuses one; listeners read it during the dispatch only.
  struct PkModeRetnObj : Object {
    PkModeRetnType m_Type = PkModeRetnType::Select;
    Any obj;  // For Select, the actor whose mode changed.
  };

  // Mode requests closer together than this are refused here.
  static constexpr uint64_t kModeRequestGapMs = 10000;

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  int mode() const;
  // Modes can be changed outside instances only.
  bool EnablePKMode() const;
  static bool isOpenPkModel(int level);

  void RequestPkMode(PkMode mode);
  void GetPkMode(const PvpSetModeRespone& reply);
  void AddRedPlayer(const PvpRedPlayer& change);
  void AddRedPlayer(const List<RedPlayerInfo>& players);
  void UpdateActor(uint64_t characterId, bool isAdd);
  void UpdateAllPlayerPk();
  void OnKillValueChanged(uint32_t oldValue, uint32_t newValue);
  void LoadSceneFinished();
  void OnPKNotify(const PkMessageNotify& notice);

  // The player or the player's pet has struck these targets; another player has struck the player.
  void AttackOthers(const List<UseSkillResult::Target>& targets);
  void BeAttacked(uint64_t attackerId);
  void OnKillOther(const Ref<Actor>& actor);
  bool showRedName(const Ref<Actor>& actor) const;
  // The player is badly hurt.
  bool showHitEffect() const;

  // Wanted levels: a level begins at its strike value, and a row of strike value 0 is no level.
  static Row<PkmodePkWantedConfig> GetWantedConfig(uint32_t killValue);
  static std::string GetWantedLevel(uint32_t killValue);
  static std::string KillLevelIcon(uint32_t killValue);
  // The wanted name less its suffix, which is its last three characters.
  static std::string ShortWantedName(const std::string& wantedName);

  static std::string GetPkModeDescription(int mode);
  static std::string KillModeIcon(int mode);
  static std::string GetPkRule();
  static std::string GetPkModeAttack();
  static std::string GetPkExplain();
  static std::string GetPkAllModeDescription();
  static std::string GetUiPkUIContentFromId(int id, const List<std::string>& args = {});

  const Ptr<PkModeRetnObj> m_RetnOjb = New<PkModeRetnObj>();
  uint64_t lastChgPkTime = 0;
  List<UseSkillResult::Target> attackTargets;

 private:
  void DispatchEvent(PkModeRetnType type, Any obj = {});
  void ShowSecondNotice();
  std::string m_noticeName;  // For the second line of a notice of type 3.
};

}  // namespace kelm
