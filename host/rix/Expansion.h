// References and level copies let a small file stand for a vast model. This refuses the files whose import would
// exhaust the memory that way; a file that writes its model out may be of any size.
#pragma once

#include "host/rix/Store.h"

namespace rix {

// Throws a Refusal. The references must be settled.
void CheckExpansion(const Store& store, std::size_t fileSize);

} // namespace rix
