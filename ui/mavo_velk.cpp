#include "ui/mavo_velk.h"

#include <cstdio>
#include <new>

#include "data/print_forms.h"
#include "ui/hikaku_windows.h"

namespace {

bool g_outOfMemory = false;

// Runs one call of the host; when memory runs out, the windows and the
// document are gone by the time the user is told, and the host's conditions
// are left as they were.
template <class Call>
void Guarded(Call call) {
    g_outOfMemory = false;
    try {
        call();
        return;
    } catch (const std::bad_alloc&) {
        g_outOfMemory = true;
    }
    try {
        ShowModuleExclamation(kOutOfMemoryText);
    } catch (const std::bad_alloc&) {
        std::fputs("out of memory\n", stderr);
    }
}

}  // namespace

CMavoVelk::CMavoVelk() = default;
CMavoVelk::~CMavoVelk() = default;

// A host may set its folder after loading the module: each call completes
// the print forms of the data folder in force, as the start-up did.
void CMavoVelk::HikakuDlgOpen() {
    Guarded([] {
        CompleteDataFolderForms();
        CNVHikakuWindows windows;
        CNVHikakuController controller(windows);
        controller.Open();
    });
}

void CMavoVelk::HikakuDlgOpenSI(CNVPileDataArray* piles, SekisanJouken* jouken) {
    Guarded([&] {
        CompleteDataFolderForms();
        CNVHikakuWindows windows;
        CNVHikakuController controller(windows);
        controller.OpenSI(piles, jouken);
    });
}

bool CMavoVelk::LastCallRanOutOfMemory() { return g_outOfMemory; }

CGraph::CGraph() : m_nValue{0, 0, 0, 0, 0} {}
CGraph::~CGraph() = default;
