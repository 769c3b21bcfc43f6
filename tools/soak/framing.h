#pragma once

#include "core/director.h"

namespace soak {

/// In the fight and the round intro, the camera keeps both fighters whole in view. Throws Violation.
void checkFraming(const core::Director& director);

}  // namespace soak
