// The warning that encrypt gives for a weak or semi-weak key. The key is used all the same.
#pragma once

#include "blocks/byte_forms.h"
#include "engine/rotation_table.h"

namespace morrowgate {

// Says on standard error when the key is weak or semi-weak under the rotation table.
void WarnOfWeakKey(const BlockBytes& key, const RotationTable& rotations);

}  // namespace morrowgate
