// The window path of a build without the module's windows.
#include <iostream>

#include "host/window_entry.h"

int OpenWithWindow(CNVPileDataArray&, SekisanJouken&) {
    std::cerr << "mavo-host: this build has no windows; use --report or --json\n";
    return 2;
}
