// The window path: the host's Qt application, then the module's entry. The
// module's windows live in the host's application, which must exist before
// the call.
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "host/site_file.h"
#include "host/window_entry.h"
#include "ui/mavo_velk.h"

namespace {

// Qt ends the process when it cannot reach a display: ask first.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    std::cerr << "mavo-host: no display to open the windows on; use --report or --json\n";
    return false;
}

template <class Call>
int WithApplication(Call call) {
    if (!HasDisplay()) return 2;
    if (QApplication::instance()) {
        call();
        return 0;
    }
    static char name[] = "mavo-host";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    QApplication app(argc, argv);
    call();
    return 0;
}

}  // namespace

int OpenWithWindow(CNVPileDataArray& piles, SekisanJouken& jouken) {
    int status = WithApplication([&] { CMavoVelk().HikakuDlgOpenSI(&piles, &jouken); });
    if (status == 0 && CMavoVelk::LastCallRanOutOfMemory()) {
        std::cerr << "mavo-host: out of memory; nothing was saved\n";
        return 1;
    }
    if (status == 0) std::cout << ConditionsToJson(jouken).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return status;
}

int OpenPlainWindow() {
    int status = WithApplication([] { CMavoVelk().HikakuDlgOpen(); });
    return status == 0 && CMavoVelk::LastCallRanOutOfMemory() ? 1 : status;
}
