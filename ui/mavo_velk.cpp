#include "ui/mavo_velk.h"

#include "ui/hikaku_controller.h"

CMavoVelk::CMavoVelk() = default;
CMavoVelk::~CMavoVelk() = default;

void CMavoVelk::HikakuDlgOpen() {
    CNVHikakuWindows windows;
    CNVHikakuController controller(windows);
    controller.Open();
}

void CMavoVelk::HikakuDlgOpenSI(CNVPileDataArray* piles, SekisanJouken* jouken) {
    CNVHikakuWindows windows;
    CNVHikakuController controller(windows);
    controller.OpenSI(piles, jouken);
}

CGraph::CGraph() : m_nValue{0, 0, 0, 0, 0} {}
CGraph::~CGraph() = default;
