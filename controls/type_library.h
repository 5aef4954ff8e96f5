#pragma once

#include "control_interface/type_library.h"

namespace controls {

// The description of Lumivane and its two classes. Its identifiers are fixed for all builds.
const control_interface::TypeLibrary& TypeLibrary();

}  // namespace controls
