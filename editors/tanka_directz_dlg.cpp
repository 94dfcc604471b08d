#include "editors/tanka_directz_dlg.h"

namespace {

constexpr int kEditIds[8] = {1614, 1615, 1616, 1617, 1619, 1692, 1693, 1618};

// The record's eight prices and the edit of each.
struct Field {
    std::int32_t CNVTankaDirectZ14::*value;
    int edit;
};
constexpr Field kFields[8] = {
    {&CNVTankaDirectZ14::m_nConcrete, 1614},     {&CNVTankaDirectZ14::m_nMortarSteel, 1616},
    {&CNVTankaDirectZ14::m_nMortarRC, 1615},     {&CNVTankaDirectZ14::m_nRebar, 1618},
    {&CNVTankaDirectZ14::m_nConcreteWork, 1619}, {&CNVTankaDirectZ14::m_nScaffold, 1692},
    {&CNVTankaDirectZ14::m_nStrutWork, 1693},    {&CNVTankaDirectZ14::m_nRebarWork, 1617},
};

}  // namespace

CNVTankaDirectZDlg::CNVTankaDirectZDlg(CWnd* parent) : CNVTablePage(315, parent, PageKeys::C) {
    for (int i = 0; i < 8; ++i) AddEdit(kEditIds[i], EditOf(kEditIds[i]));
}

CT_Edit& CNVTankaDirectZDlg::EditOf(int id) {
    for (int i = 0; i < 8; ++i)
        if (kEditIds[i] == id) return i < 4 ? static_cast<CT_Edit&>(m_Edits[i]) : m_MoreEdits[i - 4];
    return m_MoreEdits[3];
}

BOOL CNVTankaDirectZDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {1614, 1615, 1616, 1617, 1618}) {
        EditOf(id).SetMaxLength(6);
        EditOf(id).SetMaxValue(999999.0);
    }
    return TRUE;
}

void CNVTankaDirectZDlg::Exchange(CNVTankaDirectZ14& t, const CNVCells& x) {
    for (const Field& f : kFields) x.Price(EditOf(f.edit), t.*f.value);
}
