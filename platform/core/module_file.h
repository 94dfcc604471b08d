// Where the module's own file lies: the shared library that holds this code
// (or the executable it is linked into). The module's installed files, such
// as the print forms, are found beside it.
#pragma once

#include <string>

namespace platform {

// The folder of the file that holds the running module's code; empty when
// the system cannot tell.
std::string ModuleFolder();

}  // namespace platform
