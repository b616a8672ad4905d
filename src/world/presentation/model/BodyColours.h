// Dresses figures that share one model in colours of their own, with no model of their own to load.
#pragma once

#include <cstdint>
#include <span>

#include "base/Color.h"

namespace kelm {

class Node;

namespace BodyColours {

// The main colour of a figure's body, the one that most of its vertices wear apart from skin and greys, gives way to
// one of a few others, chosen by `variant`; the other colours stay. Variant 0 leaves the figure as its model has it.
// The model's own mesh is left alone: a dressed body wears a copy of it.
void Apply(Node& figure, uint32_t variant);

// The clothes that figures are dressed in, each as its brightest shade.
std::span<const Color32> Clothes();

}  // namespace BodyColours
}  // namespace kelm
