// Utility's conversions between the three ways of numbering an attribute: the server's, the player's and the table's.
#pragma once

namespace kelm::Utility {

// The server's number as a PlayerAttr; 0 for one that the client does not keep.
int GetAttrIdById(int id);
// The two numberings of the attribute table and of the player lie two apart: these add and take off that distance.
int GetConfigIdByAttrId(int id);
int GetAttrIdByConfigId(int id);

}  // namespace kelm::Utility
