#include "ui/mavo_velk.h"

#include "data/print_forms.h"
#include "ui/hikaku_windows.h"

CMavoVelk::CMavoVelk() = default;
CMavoVelk::~CMavoVelk() = default;

// A host may set its folder after loading the module: each call completes
// the print forms of the data folder in force, as the start-up did.
void CMavoVelk::HikakuDlgOpen() {
    CompleteDataFolderForms();
    CNVHikakuWindows windows;
    CNVHikakuController controller(windows);
    controller.Open();
}

void CMavoVelk::HikakuDlgOpenSI(CNVPileDataArray* piles, SekisanJouken* jouken) {
    CompleteDataFolderForms();
    CNVHikakuWindows windows;
    CNVHikakuController controller(windows);
    controller.OpenSI(piles, jouken);
}

CGraph::CGraph() : m_nValue{0, 0, 0, 0, 0} {}
CGraph::~CGraph() = default;
