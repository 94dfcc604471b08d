// The module as the host loads it: a shared library whose start-up runs once,
// when it is loaded into the host's process.
#include "data/startup.h"

namespace {

[[maybe_unused]] const bool kModuleStarted = MavoModuleStartup();

}  // namespace
