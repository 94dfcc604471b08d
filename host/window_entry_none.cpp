// The window path of a build without the module's windows.
#include <iostream>

#include "host/window_entry.h"

namespace {

int NoWindows() {
    std::cerr << "mavo-host: this build has no windows; use --report or --json\n";
    return 2;
}

}  // namespace

int OpenWithWindow(CNVPileDataArray&, SekisanJouken&) { return NoWindows(); }
int OpenPlainWindow() { return NoWindows(); }
