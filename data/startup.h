// The module's start-up: work that must be done once when the module is
// loaded into the host's process (linking the module's resources, say).
#pragma once

#include <functional>

// Registers a step to run at start-up. Steps registered before the start-up
// ran are run by it in order; a step registered afterwards runs at once.
void MavoRegisterStartupStep(std::function<void()> step);
// Runs the start-up once per process (later calls do nothing); always TRUE.
bool MavoModuleStartup();
