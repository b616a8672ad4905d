// A model's data in a binary form that is read in one pass, made when the content is built and kept in the model's own
// file beside its glTF, so that loading a model does not parse the glTF's text and convert its arrays again.
//
// The form names its version and the layout of the arrays it copies, a stamp of the glTF it was made from and a digest
// of itself. Reading a form that is damaged, stale or of another version throws a Refusal, and the glTF is read
// instead.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "engine/model/ModelData.h"

namespace kelm::PreparedModel {

struct Refusal {
  const char* reason;  // "damaged", "of another version", "made from another glTF"
};

// The stamp of the glTF that a form is made from.
uint64_t StampOf(ByteSpan source);

// Padded to whole words.
std::vector<uint8_t> Write(const ModelData& model, uint64_t sourceStamp);
// Checks the form before it reads it, and every index in it as it reads.
ModelData Read(ByteSpan form, uint64_t sourceStamp);

}  // namespace kelm::PreparedModel
