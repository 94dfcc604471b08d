// The module as the host loads it: a shared library whose start-up runs once,
// when it is loaded into the host's process. The start-up completes the data
// folder's print forms from the installed copy.
#include "data/print_forms.h"
#include "data/startup.h"

namespace {

[[maybe_unused]] const bool kModuleStarted = [] {
    MavoRegisterStartupStep([] { CompleteDataFolderForms(); });
    return MavoModuleStartup();
}();

}  // namespace
