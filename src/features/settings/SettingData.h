// The player's options, each kept in the preference store under its own key: for the device, or for one character
// (the key followed by the character's name). Assigning an option stores it at once and applies it.
//
//   SettingData::Inst().volume = 0.3f;              // the music is quieter, now and after a restart
//   if (SettingData::Inst().hideOtherSkillState) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

struct AutofightInfoData;
struct Task102GridInfo;

enum class SettingDataModule { none, SystemOperation };

// One value of the module data, which the key bindings use.
struct SettingDataItem : Object {
  SettingDataModule sd = SettingDataModule::none;
  int value_int = 0;
  float value_float = 0;
  bool value_bool = true;
  std::string value_string;
};

class SettingData : public ISingleton<SettingData> {
 public:
  enum class Scope { Device, Character };
  // Whether an assignment of the value already held writes it all the same.
  enum class Write { OnChange, Always };

  // A stored option. It reads as its value; assigning a new value stores it and runs the option's effect.
  template <class T>
  class Option {
   public:
    using Effect = void (SettingData::*)();
    using Accepts = bool (*)(const T&);

    Option(const char* key, T initial, Scope scope = Scope::Device, Effect effect = nullptr,
           Write write = Write::OnChange, Accepts accepts = nullptr)
        : m_key(key),
          m_value(std::move(initial)),
          m_scope(scope),
          m_effect(effect),
          m_write(write),
          m_accepts(accepts) {}
    Option(const Option&) = delete;
    Option& operator=(const Option&) = delete;

    operator const T&() const { return m_value; }
    const T& get() const { return m_value; }
    const char* key() const { return m_key; }
    Option& operator=(T value);

    // Takes the stored value, or `fallback`, and with `writeBack` stores it, so that an absent key becomes present.
    void Load(const T& fallback, bool writeBack);

   private:
    const char* m_key;
    T m_value;
    Scope m_scope;
    Effect m_effect;
    Write m_write;
    Accepts m_accepts;
  };

  SettingData();

  // Device-wide: sound.
  Option<bool> disabledEffect{"C_disabledEffect", false, Scope::Device, &SettingData::ApplyDisabledEffect};
  Option<float> volumeEffect{"C_volumeEffect", 0.5f, Scope::Device, &SettingData::ApplyVolumeEffect};
  Option<bool> disabled{"C_disabled", false, Scope::Device, &SettingData::ApplyDisabled};
  Option<float> volume{"C_volume", 0.5f, Scope::Device, &SettingData::ApplyVolume};
  // Invitations that are turned down unseen.
  Option<bool> refuseTeam{"C_refuseTeam", false, Scope::Device, &SettingData::AnnounceRefusals};
  Option<bool> refuseHouse{"C_refuseHouse", false, Scope::Device, &SettingData::AnnounceRefusals};
  Option<bool> refuseUnion{"C_refuseUnion", false, Scope::Device, &SettingData::AnnounceRefusals};
  Option<bool> refuseBullFight{"C_refuseBullFight", false, Scope::Device, &SettingData::AnnounceRefusals};
  // Voice channels.
  Option<bool> voiceCamp{"C_voiceCamp", true};
  Option<bool> voiceUnion{"C_voiceGuild", true};
  Option<bool> voiceTeam{"C_voiceTeam", true};
  Option<bool> voiceNear{"C_voiceNear", true};
  Option<bool> voiceWhisper{"C_voiceWhisper", true};
  // Name plates.
  Option<bool> showTopNameSelf{"C_showTopNameSelf", true, Scope::Device, &SettingData::ApplySelfTopName};
  Option<bool> showTopNameMonster{"C_showTopNameMonster", false, Scope::Device, &SettingData::ApplyMonsterTopNames};
  Option<bool> showTopNameOtherPlayer{"C_showTopNameOtherPlayer", true, Scope::Device,
                                      &SettingData::ApplyOtherPlayerTopNames};
  Option<bool> hideFireworkOtherPlayer{"C_hideFireworkOtherPlayer", false};
  Option<int> showHpType{"C_showHpType", 0};  // 1 shows the target's health in per cent.
  // The most other players whose models are shown.
  Option<int> sameScreenNumber{"C_sameScreenNumber", 100, Scope::Device, &SettingData::ApplySameScreenNumber};
  // Graphics: the overall level, and the six detail levels that carry the effects (0 lowest, 3 highest).
  Option<int> graphicQuality{"C_graphicQuality", 1};
  Option<int> sightDistance{"C_sightDistance", 1, Scope::Device, &SettingData::ApplySightDistance};
  Option<int> effectDetail{"C_effectDetail", 1, Scope::Device, &SettingData::ApplyEffectDetail};
  Option<int> actorDetail{"C_actorDetail", 2, Scope::Device, &SettingData::ApplyActorDetail};
  Option<int> sceneQuality{"C_sceneQuality", 1, Scope::Device, &SettingData::ApplySceneQuality};
  Option<int> pixelQuality{"C_pixelQuality", 1, Scope::Device, &SettingData::ApplyPixelQuality};
  Option<int> waterWaveDetail{"C_waterWaveDetail", 1, Scope::Device, &SettingData::ApplyWaterWaveDetail};
  Option<int> sightAngel{"C_sightAngel", 1, Scope::Device, &SettingData::ApplySightAngel};  // 0 fixes the pitch.
  Option<bool> hideOtherBuffState{"C_hideOtherBuffState", false};
  Option<bool> hideOtherSkillState{"C_hideOtherSkillState", false};
  Option<bool> hideSelfBuffState{"C_hideSelfBuffState", false};
  Option<bool> hideSelfSkillState{"C_hideSelfSkillState", false};
  Option<std::string> deepOptimizeSaveHideSet{"C_deepOptimizeSaveHideSet", "0,0,0,0"};
  Option<bool> antingAliasing{"C_antingAliasing", false};
  // Set by the login terms; not written back when read.
  Option<bool> pushEnable{"C_pushEnable", false};
  Option<bool> nightPushEnable{"C_nightPushEnable", false};
  Option<bool> readLoginTerm{"C_readLoginTerm", false, Scope::Device, nullptr, Write::Always};
  Option<bool> readPushInfo{"C_readPushInfo", false, Scope::Device, nullptr, Write::Always};  // The platform knows.
  // Which steps of the graphic-quality guide the player has taken.
  Option<bool> guideSystemSettingOptimize{"C_guideSystemSettingOptimize", false};
  Option<bool> guidePerformanceSetting{"C_guidePerformanceSetting", false};

  // Per character, read after the first scene load of a login.
  Option<int> stuckOutLastTime{"C_stuckOutLastTime", 0, Scope::Character};  // Server time in Unix seconds.
  Option<int> fightArea{"C_fightArea", 1, Scope::Character};                // An index of AutoFightSetMgr::fightAreas.
  Option<int> pickupItemLevel{"C_pickupItemQuality", 0, Scope::Character};
  Option<bool> reliveToAutoFight{"C_reliveToAutoFight", false, Scope::Character};
  Option<float> recoveryHPvalue{"C_recoveryHPThreshold", 0.5f, Scope::Character};  // Fractions of the maximum.
  Option<float> recoveryMPvalue{"C_recoveryMPThreshold", 0.5f, Scope::Character};
  Option<int> sellEquipQuality{"C_sellEquipQuality", 0, Scope::Character};
  Option<std::string> totalExp{"C_totalExp", "0", Scope::Character};  // Decimal.
  Option<std::string> totalMoney{"C_totalMoney", "0", Scope::Character};
  // 0 or 1; other values are ignored.
  Option<int> pickupPriority{"C_pickupPriority", 0, Scope::Character, nullptr, Write::OnChange, &IsZeroOrOne};

  // Not stored. The scales of the basic page's sliders.
  float soundMax = 100;
  float musicMax = 100;
  float sameScreenPeopleMax = 100;
  float sameScreenNumberDecimal = 1;  // The same-screen slider's place.
  bool hideOtherPlayer = false;
  bool firstRun = false;  // A scene has loaded.
  bool hasReadRoleSelfData = false;
  // The bounty board's grids, by index.
  Dict<int, Ptr<Task102GridInfo>> bountyTaskReceiveSigns;

  // The character's name, which follows the per-character keys.
  static std::string DistinguishLabel();

  bool readBool(const std::string& sign, bool distinguishRole, bool defaultValue) const;
  int readInt(const std::string& sign, bool distinguishRole, int defaultValue) const;
  float readFloat(const std::string& sign, bool distinguishRole, float defaultValue) const;
  std::string readString(const std::string& sign, bool distinguishRole, const std::string& defaultValue) const;
  void save(const std::string& sign, bool value, bool distinguishRole);
  void save(const std::string& sign, float value, bool distinguishRole);
  void save(const std::string& sign, int value, bool distinguishRole);
  void save(const std::string& sign, const std::string& value, bool distinguishRole);
  // Keeps string literals away from the bool overload.
  void save(const std::string& sign, const char* value, bool distinguishRole) {
    save(sign, std::string(value), distinguishRole);
  }

  // Reads the device-wide options, as the first use does.
  void ReadDeviceOptions();
  void SelfDataRead();
  // After every scene load of the game: the stored levels, the camera's pitch and the keys.
  void InitSettingData();
  void LoadSceneFinished();
  void ReConnect();
  void ReLoginGame();
  void SceneLoadedEvent(const Any& param);

  // Adds an entry to the stored log of the automatic fight; `needReset` empties that first.
  void SaveAutoFightDeathInfo(const Ptr<AutofightInfoData>& info, uint64_t actorId, bool needReset);
  void ReadAutoFightDeathInfo();

  Ptr<SettingDataItem> ReadModuleData(SettingDataModule sd, const std::string& s,
                                      const Ptr<SettingDataItem>& defaultData, bool distinguishRole);
  void SaveModuleData(SettingDataModule sd, const std::string& s, const Ptr<SettingDataItem>& d, bool distinguishRole);
  // Loads the stored key bindings into the short-key table.
  void ShortKeyInit();

 private:
  static bool IsZeroOrOne(const int& value) { return value == 0 || value == 1; }
  static std::string KeyOf(const std::string& sign, bool distinguishRole);

  void ApplyDisabledEffect();
  void ApplyVolumeEffect();
  void ApplyDisabled();
  void ApplyVolume();
  void AnnounceRefusals();
  void ApplySelfTopName();
  void ApplyMonsterTopNames();
  void ApplyOtherPlayerTopNames();
  void ApplySameScreenNumber();
  void ApplySightDistance();
  void ApplyEffectDetail();
  void ApplyActorDetail();
  void ApplySceneQuality();
  void ApplyPixelQuality();
  void ApplyWaterWaveDetail();
  void ApplySightAngel();
};

}  // namespace kelm
