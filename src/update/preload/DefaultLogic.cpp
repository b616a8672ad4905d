/*
 * Picks the effects of the player's skills from the configuration tables and hands their paths to
 * ResMgr's cache. The profession comes from the main player, whose data must be there before
 * loadMemResCache runs. The placeholder is independent of this: init requests it, and its callback
 * leaves it hidden in ResMgr.
 */
#include "update/preload/DefaultLogic.h"

#include "config/tables/Skill.h"
#include "resources/ResMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

constexpr char kPlaceholderModel[] = "Model/UnKnown";
constexpr char kPlayerEffects[] = "Effect/Player/";
constexpr char kMonsterEffects[] = "Effect/Monster/";

void DefaultLogic::init() { ResMgr::Inst().Load(ABType::Prefab, kPlaceholderModel, {this, &DefaultLogic::onDefault}); }

bool DefaultLogic::loadMemResCache(bool redo) {
  // The flag is set on a redo as well, so a plain call after it does nothing.
  if (std::exchange(loadcache, true) && !redo) return false;
  const auto profession = static_cast<int>(GameData::Inst().m_playerProperty->prof());
  for (const auto& skill : ConfigMgr::Inst().SkillSkill.configs()) {
    if (skill->profession != profession) continue;
    const auto display = ConfigMgr::GetSkillDisplayCfg(skill->skillResources);
    if (!display) continue;
    addCaches(display->prepeffect, true);
    addCaches(display->atkeffect, true);
    addCache(display->flyeffect, true);
  }
  ResMgr::Inst().StartProgress();
  return true;
}

void DefaultLogic::addCache(const std::string& path, bool isPriority) {
  // The filter sits here so that paths from addCaches pass through it too.
  if (path.empty() || path.starts_with(kMonsterEffects)) return;
  ResMgr::Inst().cacheMgr.loadCache(path, isPriority);
}

void DefaultLogic::addCaches(const List<std::string>& paths, bool isPriority) {
  for (const std::string& path : paths) addCache(path, isPriority);
}

bool DefaultLogic::autoUnLoad(std::string_view path) { return !path.starts_with(kPlayerEffects); }

void DefaultLogic::onDefault(const std::string&, const Any& resource) {
  const Ref<Node> placeholder = As<Node>(resource);
  // If no node arrives, m_unknown keeps its former value.
  if (!placeholder) return;
  placeholder->SetName("default" + placeholder->Name());
  placeholder->SetActive(false);
  ResMgr::Inst().m_unknown = placeholder;
}

}  // namespace kelm
