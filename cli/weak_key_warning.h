// The warning that encrypt gives for a weak or semi-weak key. The key is used all the same.
#pragma once

#include "lessons/byte_forms.h"

// Says on standard error when the key is weak or semi-weak under the rotation table in force.
void WarnOfWeakKey(const BlockBytes& key);
