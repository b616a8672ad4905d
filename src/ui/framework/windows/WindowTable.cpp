/*
 * Holds one constant row per window and answers questions about it: which traits it has, where its
 * template lies, and which window a template belongs to. Lookups by id go through Find, a binary
 * search that relies on the rows being in order of id; the lookup by path walks the rows instead.
 * The compiler checks the order, the uniqueness of ids and the band of each id, so a misplaced row
 * stops the build. Nothing here changes at run time, and the screen tests at the end work from the
 * id alone.
 */
#include "ui/framework/windows/WindowTable.h"

#include <algorithm>

#include "base/Fault.h"

namespace kelm::WindowTable {
namespace {

// Rows leave this prefix out. PathOf puts it in front and IdOf expects it there, so the two stay
// each other's reverse as long as both use this constant. It must keep its final slash, because
// the two parts are joined without a separator.
constexpr std::string_view sDir = "UI/Prefab/";

// The dialogs that the bag, the sheet and the forge open lie over their figures: drawn below them, a figure would hide
// their buttons and stay bright beside their dimmed backdrop.
constexpr Entry kWindows[] = {
    {WinID::UILogin, "Login", kReopens},
    {WinID::Main, "Main/UIMain", kReopens | kUncounted},
    {WinID::Bag, "Bag/UIBag"},
    {WinID::MapUI, "MapUI", kHidesMain | kReopens},
    {WinID::Task, "Task/UITaskMain", kHidesMain | kPopsUp | kDecorated},
    {WinID::Instance, "Instance/InstanceUI", kHidesMain | kPopsUp},
    {WinID::Chat, "Chat/UIChat", kHidesMain | kAboveModels},
    {WinID::DuplicateMain, "DuplicateMain", kUncounted},
    {WinID::Equip, "EquipUI", kReopens},
    {WinID::Social, "Chat/UISocialAll", kAboveModels},
    {WinID::Camp, "Camp/UICamp"},
    {WinID::Pk, "Pk/UIPk", kHidesMain | kPopsUp},
    {WinID::Mail, "Chat/UIMail", kHidesMain | kPopsUp | kDecorated},
    {WinID::Glory, "UIGlory"},
    {WinID::LifeSkill, "LifeSkill/CollectionSkillUI", kReopens},
    {WinID::Mall, "Mall/UIMall", kHidesMain | kReopens | kPopsUp},
    {WinID::Guild, "Guild/UIGuild"},
    {WinID::Activity, "Activity/ActivityUI", kHidesMain | kReopens | kPopsUp},
    {WinID::Guide, "Guide/GuideUI", kReopens},
    {WinID::Notice, "NoticeUI", kPopsUp},
    {WinID::AuctionHouse, "AuctionHouse/UIAuctionHouse", kHidesMain | kPopsUp | kDecorated},
    {WinID::Pet, "Pet/UIPet"},
    {WinID::FindTeam, "Team/Find/UIFindTeam", kHidesMain | kPopsUp},
    {WinID::CreateTeam, "Team/Create/UICreateTeam", kHidesMain | kPopsUp},
    {WinID::Treasure, "Treasure/UITreasure", kHidesMain | kUncounted},
    {WinID::Ranking, "Ranking/UIRanking", kHidesMain | kPopsUp | kDecorated},
    {WinID::Arena, "Arena/UIArena", kReopens},
    {WinID::MakeSkill, "LifeSkill/ManufacturingSkillUI", kPopsUp},
    {WinID::GuildCoffers, "Guild/UIGuildCoffers", kPopsUp},
    {WinID::GuildSupplies, "Guild/UIGuildSupplies", kPopsUp},
    {WinID::ArenaResult, "Arena/ArenaResult", kPopsUp},
    {WinID::Query, "Query/UIQuery", kHidesMain | kSparesPopups | kDecorated},
    {WinID::Welfare, "Welfare/UIWelfare", kHidesMain | kPopsUp | kDecorated},
    {WinID::KillingActivity, "Activity/ActivityKillingUI", kHidesMain | kPopsUp},
    {WinID::PlagueActivity, "Activity/ActivityPlagueUI", kHidesMain | kPopsUp},
    {WinID::PlagueResult, "Activity/ActivityPlagueResult"},
    {WinID::WorldBoss, "WorldBoss", kHidesMain | kPopsUp},
    {WinID::HornInput, "Rumor/HornInput", kReopens | kAboveModels},
    {WinID::CampDupResult, "Camp/CampDupResult"},
    {WinID::SevenDays, "SevenDays/UISevenDays", kHidesMain | kPopsUp | kDecorated},
    {WinID::Operate, "Welfare/UIOperate", kHidesMain | kPopsUp | kDecorated},
    {WinID::Purchase, "Welfare/UIPurchase", kHidesMain | kPopsUp},
    {WinID::SystemSetting, "SystemSetting/UISystemsetting", kHidesMain | kPopsUp | kDecorated},
    {WinID::AutoFightSet, "AutoFightSet/UIAutoFightSet", kHidesMain | kPopsUp | kDecorated},
    {WinID::Package, "Bag/UIPackage", kHidesMain | kUncounted | kDecorated},
    {WinID::FirstRecharge, "Welfare/UIFirstRecharge", kHidesMain | kPopsUp},
    {WinID::TodayLimit, "Welfare/UITodayLimit", kHidesMain | kPopsUp},
    {WinID::Poster, "Welfare/UIPoster", kHidesMain | kPopsUp},
    {WinID::NPCShop, "NPCShop/UINPCShop", kHidesMain | kReopens},
    {WinID::SocietyShop, "SocietyMall/UISocietyMall", kHidesMain | kReopens},
    {WinID::CampShop, "Mall/UICurrencyShop", kHidesMain | kAboveModels | kPopsUp},
    {WinID::Surface, "Fashion/UISurface", kHidesMain},
    {WinID::NPC, "Npc/UInpcDlg", kHidesMain | kReopens},
    {WinID::TaskUI_103, "TaskUI_103/UITaskUI_103", kHidesMain | kPopsUp},
    {WinID::TaskUI_102, "TaskUI_102/UITaskUI_102", kHidesMain | kPopsUp},
    {WinID::TaskUI_109, "TaskUI_109/UITaskUI_109", kHidesMain},
    {WinID::WorldQuestion, "WorldQuestion/UIWorldQuestion", kPopsUp},
    {WinID::DailyQuestion, "DailyQuestion/UIDailyQuestion", kPopsUp},
    {WinID::EncounterTask, "EncounterTask/UIEncounterTask", kHidesMain},
    {WinID::CampVote, "Camp/UIVote", kPopsUp},
    {WinID::CampElecton, "Camp/UICampaign", kPopsUp},
    {WinID::WildRelive, "WildRelive/UIWildRelive", kHidesMain | kSparesPopups},
    {WinID::EscortRepair, "Escort/EscortRepairUI", kHidesMain | kReopens},
    {WinID::CampSelect, "Camp/UICampSelect"},
    {WinID::LifeSkillMake, "LifeSkill/MakeLifeSkill"},
    {WinID::CloudTrain, "Guild/UICloudTrain", kPopsUp},
    {WinID::CloudRank, "Guild/UICloudRank", kPopsUp},
    {WinID::CloudResult, "Guild/UICloudResult", kPopsUp},
    {WinID::Warehouse, "UIWarehouse", kHidesMain | kDecorated},
    {WinID::Worship, "Camp/UICampWorship"},
    {WinID::StrengthenTip, "StrengthenTipUI", kHidesMain | kPopsUp | kDecorated},
    {WinID::GuildBattleRank, "Guild/UIGuildBattleRank", kPopsUp},
    {WinID::Compete, "Arena/UICompetition", kHidesMain},
    {WinID::Share, "UIShare", kHidesMain | kSparesPopups},
    {WinID::CampFightInfo, "Camp/UICampFightEntrance", kAboveModels},
    {WinID::CampFightRanking, "Camp/UICampFightInfo", kAboveModels},
    {WinID::RecvRoomInvite, "Instance/RecvInviteUI", kReopens | kPopsUp},
    {WinID::GM, "GMUI", kHidesMain | kReopens | kPopsUp},
    {WinID::StarSoul, "UICompass", kHidesMain | kDecorated},
    {WinID::TeleportCircle, "TeleportCircle/UITeleportCircle", kHidesMain},
    {WinID::AdvanceNotice, "Welfare/UIAdvanceNotice", kHidesMain | kPopsUp},
    {WinID::QuickToBuyTip, "QuickToBuyTip/UIQuickToBuyTip"},
    {WinID::FireworkInput, "Rumor/Firework/FireworksInput", kAboveModels | kSparesPopups},
    {WinID::InstanceDrop, "Instance/InstanceDropUI", kReopens | kSparesPopups},
    {WinID::CampFightResult, "Camp/CampFightResult", kAboveModels},
    {WinID::Festival, "Welfare/UIFestival", kHidesMain | kPopsUp},
    {WinID::Emblem, "Emblem/EmblemUI"},
    {WinID::GuildTotem, "Guild/UIGuildTotem", kDecorated},
    {WinID::WelfareMall, "Mall/UIWelfareMall", kHidesMain | kReopens | kPopsUp},
    {WinID::GuildCombatSignup, "Guild/BattleNew/UIGuildCombatSignup", kDecorated},
    {WinID::GuildCombatEnter, "Guild/BattleNew/UIGuildCombatEnter", kDecorated},
    {WinID::GuildCombatRank, "Guild/BattleNew/UIGuildCombatRank"},
    {WinID::GuildCombatResult, "Guild/BattleNew/UIGuildCombatResult"},
    {WinID::LegendEquip, "Welfare/UILegendEquip", kHidesMain | kPopsUp},
    {WinID::SingleChallenge, "Instance/SingleChallenge", kUncounted | kPopsUp},
    {WinID::Team, "Team/TeamUI", kHidesMain | kPopsUp | kDecorated},
    {WinID::StrengthenOnRelive, "StrengthenOnRelive", kHidesMain},
    {WinID::MarryMsg, "Chat/UIMarryMsg"},
    {WinID::Alert, "AlertItemUI", kReopens | kAboveModels | kSparesPopups},
    {WinID::MaterialCompose, "MaterialCompose", kAboveModels},
    {WinID::MaterialSource, "MaterialSourceUI", kAboveModels},
    {WinID::InstanceInfo, "Instance/InstanceItemInfoUI", kReopens | kPopsUp},
    {WinID::SocialInteract, "Chat/UIInteract"},
    {WinID::InstanceHurt, "Instance/InstanceHurtUI", kReopens | kSparesPopups},
    {WinID::InstanceInvite, "Instance/InstanceInviteUI", kReopens | kAboveModels},
    {WinID::PetInfo, "PetInfo/UIPetInfo"},
    {WinID::Qte, "Escort/QteUI", kReopens | kAboveModels | kSparesPopups},
    {WinID::ItemTips, "ItemTips/UIItemTips", kAboveModels | kSparesPopups},
    {WinID::ItemSelect, "ItemSelect/UIItemSelect", kAboveModels | kSparesPopups},
    {WinID::PetItemSelect, "PetItemSelect/UIPetItemSelect"},
    {WinID::EquiptTips, "EquipTips/UIEquipTips", kAboveModels | kSparesPopups},
    {WinID::PetSkillTips, "PetSkillTips/UIPetSkillTips", kAboveModels | kSparesPopups},
    {WinID::BtnTips, "Tips/BtnTips", kUncounted | kAboveModels | kSparesPopups},
    {WinID::VoucherTips, "ItemTips/UIVoucherItemTips", kAboveModels | kSparesPopups},
    {WinID::ActivityTips, "Tips/ActivityTips", kReopens},
    {WinID::PlotSkip, "Main/UIPlotSkip", kPopsUp},
    // Opened from the main screen's boss banner it would lie under the main screen's buttons; it hides them instead.
    {WinID::BossUI, "Instance/InstanceBossUI", kHidesMain | kReopens | kSparesPopups},
    {WinID::RoseGiftWin, "Chat/UIRoseGift"},
    {WinID::GiftMallTips, "Mall/TipsGiftMall", kAboveModels},
    {WinID::PayQRCode, "PayQRCode", kSparesPopups},
    {WinID::BagGift, "Bag/UIBagGift", kAboveModels},
    {WinID::ChangeName, "Common/UIChangeName", kAboveModels},
    {WinID::UIBottleSet, "Main/UIBottleSet", kAboveModels | kPopsUp},
    {WinID::BuffList, "UIBuffList"},
    {WinID::HelpTips, "HelpTips", kReopens | kUncounted | kAboveModels | kSparesPopups},
    {WinID::ChoiceNumUI, "OperateItem/ChoiceNumUI", kAboveModels},
    {WinID::SellRareItemUI, "OperateItem/SellRareItemUI", kAboveModels},
    {WinID::SellCommondItemUI, "OperateItem/SellCommondItemUI", kAboveModels},
    {WinID::EmblemTips, "ItemTips/UIEmblemTips", kAboveModels},
    {WinID::DeathInfo, "WildRelive/DeathInfoUI"},
    {WinID::LoginTerm, "LoginTerm/UILoginTerm"},
    {WinID::EmergencyInformation, "EmergencyInformation/UIEmergencyInformation", kHidesMain | kPopsUp},
    {WinID::InstanceRelive, "InstanceReliveUI", kReopens | kAboveModels | kSparesPopups},
    {WinID::BagShow, "Bag/BagShow", kReopens | kSparesPopups},
    {WinID::OneMap, "OneMapUI", kReopens | kSparesPopups},
    {WinID::InstanceGroup, "Instance/InstanceGroup", kReopens},
    {WinID::InstanceResult, "Instance/InstanceResult", kReopens | kSparesPopups},
    {WinID::GuildWarRelive, "Guild/BattleNew/UIGuildWarRelive", kReopens | kAboveModels | kSparesPopups},
    {WinID::Marry, "Chat/Marry"},
    {WinID::FreshManDuplicateSkip, "FreshManDuplicateSkip/UIFreshManDuplicateSkip"},
    {WinID::AreaTip, "AreaTip/UIAreaTip", kReopens | kUncounted | kSparesPopups},
    {WinID::VoiceOver, "VoiceOver/UIVoiceOver", kUncounted | kAboveModels | kSparesPopups},
    {WinID::FrameLowTip, "FrameLowTip/UIFrameLowTip", kUncounted | kAboveModels | kSparesPopups},
    {WinID::TaskStateEffect, "TaskStateEffect/UITaskStateEffect", kUncounted | kAboveModels},
    {WinID::Rumor, "Rumor/UIRumor", kSparesPopups},
    {WinID::GainTips, "GainTips/GainTipsUI", kUncounted | kAboveModels | kSparesPopups},
    {WinID::Horn, "Rumor/UIHorn", kAboveModels | kSparesPopups},
    {WinID::Barrage, "Rumor/UIBarrage", kReopens | kUncounted},
    {WinID::Firework, "Rumor/Firework/UIFirework", kSparesPopups},
    {WinID::Msg, "MsgUI", kReopens | kUncounted | kAboveModels | kSparesPopups},
    {WinID::ByworkUpEffect, "ByworkUpEffect/UIByworkUpEffect", kUncounted | kAboveModels | kSparesPopups | kReopens},
    {WinID::CommonTips, "CommonTips", kReopens | kUncounted | kAboveModels | kSparesPopups},
    {WinID::AllSocietyMallInfo, "SocietyMall/UIAllSocietyMallInfo", kHidesMain | kReopens},
    {WinID::StarSoulList, "StarSoul/UIStarSoul", kHidesMain | kDecorated},
};
// Find's binary search gives wrong answers on unsorted rows, so a new row goes where its id falls
// in the order of WinID, not at the end and not by name. This test lets equal neighbours pass,
// which is why another one follows.
static_assert(std::ranges::is_sorted(kWindows, {}, &Entry::id));
// Comparing neighbours is enough, because in sorted rows equal ids stand side by side. With two
// rows for one id, Find would return the first, and the traits and path of the second would have
// no effect on Has or PathOf.
static_assert(std::ranges::adjacent_find(kWindows, {}, &Entry::id) == std::end(kWindows), "an id has two windows");
// A window whose id is a band's marker, or lies past the last id, would open as no kind of window and close by no rule.
static_assert(std::ranges::all_of(kWindows,
                                  [](const Entry& entry) {
                                    // Belonging to one of the four bands is enough to pass. The
                                    // compiler evaluates these tests, so the four functions have
                                    // to stay constexpr, and so does the table.
                                    return IsScreenId(entry.id) || IsPopupId(entry.id) || IsScenePopupId(entry.id) ||
                                           IsOverlayId(entry.id);
                                  }),
              "a window lies in no band");

// The result points into the constant table, so it stays valid for the whole run and is not to be
// freed. It is null for an id without a row, and callers must test it before use.
const Entry* Find(WinID id) {
  // This finds the first row whose id is not below the wanted one. For an id that has no row, that
  // is the next higher row, or the end of the table when the id lies past the last row.
  const Entry* entry = std::ranges::lower_bound(kWindows, id, {}, &Entry::id);
  // The end has to be ruled out before the row is read. Comparing the ids then rejects the next
  // higher row, which would otherwise lend its traits and path to an id that has no window.
  return entry != std::end(kWindows) && entry->id == id ? entry : nullptr;
}

}  // namespace

// The span refers to the table itself, so nothing is copied and a caller may keep it.
std::span<const Entry> All() { return kWindows; }

// Tests one bit of the row's traits. Task has kHidesMain, kPopsUp and kDecorated, which is 1 + 16
// + 64 = 81. Asking for kPopsUp gives 81 & 16 = 16, hence true; asking for kReopens gives 81 & 2 =
// 0, hence false. A row written without traits holds 0 and answers false to each. Traits joined
// with | become an int, which does not convert back to Trait by itself, so callers ask about one
// at a time.
bool Has(WinID id, Trait trait) {
  const Entry* entry = Find(id);
  return entry && (entry->traits & trait) != 0;
}

std::string PathOf(WinID id) {
  const Entry* entry = Find(id);
  // For Bag this gives "UI/Prefab/Bag/UIBag". The string is built anew at each call and belongs to
  // the caller.
  return entry ? fmt::format("{}{}", sDir, entry->path) : std::string();
}

// The reverse of PathOf. The rows are ordered by id and not by path, so a binary search is no use
// here and they are tried in turn. The cost grows with the table, unlike the few steps that Find
// takes.
WinID IdOf(std::string_view path) {
  for (const Entry& entry : kWindows) {
    // The prefix test must come first: substr throws its own out-of-range exception when the path
    // is shorter than the prefix. What remains has to equal the row's path in full, with the same
    // case and no file extension. So "UI/Prefab/Bag/UIBagGift" passes over the Bag row, although
    // it begins with that row's path, and matches BagGift. Should two rows share a path, the lower
    // id would be returned.
    if (path.starts_with(sDir) && path.substr(sDir.size()) == entry.path) return entry.id;
  }
  // Reached when no row matched, which includes an empty path and one given without the prefix.
  // Has and PathOf have a neutral answer for the unknown; here no id is returned for it.
  Fail("{} is no window's template", path);
}

// Judges the id by its band and does not look in the table, so a true answer does not prove that
// the id has a row.
bool IsScreen(WinID id) { return IsScreenId(id); }

// The three are named one by one because their ids are not neighbours: Bag, MapUI and others lie
// between Main and DuplicateMain, so a range test would take those in. No trait marks such a
// screen either, so a new one needs its row in the table and its id here.
bool IsSceneScreen(WinID id) { return id == WinID::UILogin || id == WinID::Main || id == WinID::DuplicateMain; }

}  // namespace kelm::WindowTable
