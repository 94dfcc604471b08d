#include "editors/tanka_kani_dlg.h"

#include "data/numbers.h"
#include "data/tanka_kani14.h"
#include "data/tanka_sakkou14.h"

namespace {
constexpr int kWeldEdit = 1615;
constexpr int kGrid = 1611;
constexpr int kFillEdit = 1616;
constexpr int kClasses = CNVTankaSakkou14::kClassCount;
constexpr int kSoils = CNVTankaSakkou14::kEditedSoilCount;
}  // namespace

CNVTankaKaniDlg::CNVTankaKaniDlg(CWnd* parent) : CNVEditorPage(309, parent, PageKeys::B) {
    AddEdit(kWeldEdit, m_Weld);
    AddPriceGrid<CNVTankaKani14>(kGrid, m_Grid);
    AddEdit(kFillEdit, m_Fill);
}

BOOL CNVTankaKaniDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "設計杭径(mm) 削孔径(mm)"}});
}

void CNVTankaKaniDlg::SetData() {
    CNVTankaKani14 kani(FALSE);
    CNVTankaSakkou14 sakkou(FALSE);
    for (CNVT_Edit* e : {&m_Weld, &m_Fill}) e->SetNullValue(kani.GetNoData());
    m_Weld.SetLongValue(kani.m_nWeldPrice);
    m_Fill.SetLongValue(kani.m_nFillPrice);
    for (int c = 0; c < kClasses; ++c)
        for (int s = 0; s < kSoils; ++s)
            m_Grid.SetCellText(c + 1, s + 1, FormatIntComma(sakkou.GetPrice(c, s), sakkou.GetNoData(), 1.0));
}

void CNVTankaKaniDlg::GetData() {
    CNVTankaKani14 kani(TRUE);
    CNVTankaSakkou14 sakkou(TRUE);
    kani.m_nWeldPrice = int(m_Weld.GetLongValue());
    kani.m_nFillPrice = int(m_Fill.GetLongValue());
    for (int c = 0; c < kClasses; ++c)
        for (int s = 0; s < kSoils; ++s)
            sakkou.SetPrice(c, s, ParseComma(m_Grid.GetCellText(c + 1, s + 1), sakkou.GetNoData(), 1.0));
}
