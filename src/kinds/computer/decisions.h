#pragma once

#include "core/fighter.h"

namespace kinds {

/// Takes the decision that belongs to a computer fighter's timer slot. The chosen state runs in the same frame.
void decide(core::Fighter& self, int slot);

}  // namespace kinds
