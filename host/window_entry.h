// The host's call of the module with its windows (the comparison dialog).
#pragma once

#include "engine/pile_data.h"

// Runs the module's call with data on its windows; the exit status of the
// host (0 when the call ran). A build without windows reports that it has
// none and returns 2.
int OpenWithWindow(CNVPileDataArray& piles, SekisanJouken& jouken);
