// The attribute table, and what attributes are worth in fight power.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "protocol/Forward.h"

namespace kelm {

struct AttributeAttributeConfig;
struct EmblemEmblemConfig;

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

// Adds an emblem's attributes to `sums`, one entry per attribute as the server numbers it. The emblem table names
// attribute-table keys, so this is the one way from an emblem to what `GetComat` reads: an emblem's tip, the emblem
// window's total and the role's fight power all count emblems through it.
void AddEmblemAttributes(List<ProtoBuf::Attr>& sums, const EmblemEmblemConfig& emblem);
// What one emblem is worth.
int GetEmblemComat(const EmblemEmblemConfig& emblem);

}  // namespace Utility
}  // namespace kelm
