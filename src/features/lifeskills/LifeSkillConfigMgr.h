// Where an item comes from in the life skills, and which formula a material opens: lookups built once from the
// collect and compose tables, for the item tips.
#pragma once

namespace kelm::LifeSkillConfigMgr {

// What VerifyItemInfoByID answers.
enum ItemType { None = 0, Item = 1, Accompaniment = 2, Compose = 3 };

// Builds the lookups; a second call adds nothing twice.
void Init();
// The formula that uses the material, of forging, sewing or metallurgy, or 0.
int GetComposeIDByMaterialID(int materialID);
// For a gathered item (or one found beside it) the gathering's level and type plus 5, for a made one the least make
// level and the make type; otherwise level 0 and type 10.
int VerifyItemInfoByID(int itemId, int& level, int& skillType);

}  // namespace kelm::LifeSkillConfigMgr
