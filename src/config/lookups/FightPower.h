// The attribute table, and what attributes are worth in fight power.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

struct AttributeAttributeConfig;

namespace Utility {

inline constexpr int kAnyProfession = 0;

Row<AttributeAttributeConfig> GetAttriConfigById(int id);
// Three-way, by display order.
int SortAttribute(const Row<AttributeAttributeConfig>& a, const Row<AttributeAttributeConfig>& b);

// `id` is a key of the attribute table. An attribute with no row is worth 0.
float GetComat(int id, float value, int profession = kAnyProfession);
// The same for an attribute as the server numbers it.
float GetComatOfAttribute(int attribute, float value, int profession = kAnyProfession);
int GetComat(const List<ProtoBuf::Attr>& attributes, int profession = kAnyProfession);

}  // namespace Utility
}  // namespace kelm
