// The host's calls of the module with its windows (the comparison dialog).
#pragma once

#include "engine/pile_data.h"

// Runs the module's call with data on its windows, then prints the
// conditions handed back (JSON) on stdout; the exit status of the host (0
// when the call ran). A build without windows, or a session without a
// display, says so and returns 2.
int OpenWithWindow(CNVPileDataArray& piles, SekisanJouken& jouken);
// The module's plain call (no host data) on its windows; the same statuses.
int OpenPlainWindow();
