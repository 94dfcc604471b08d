/*
 * Binds the eight prices of one record to eight numeric edits. The constructor registers the edits
 * in the order of kEditIds, and Exchange walks kFields to pair each edit with its price. Both go
 * through EditOf, so a control id is the one link between the two tables and their orders may
 * differ.
 */
#include "editors/tanka_directz_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::directz;

namespace {

constexpr int kEditIds[8] = {kConcreteEdit,     kMortarRCEdit, kMortarSteelEdit, kRebarWorkEdit,
                             kConcreteWorkEdit, kScaffoldEdit, kStrutWorkEdit,   kRebarEdit};

// The record's eight prices and the edit of each.
struct Field {
    std::int32_t CNVTankaDirectZ14::*value;
    int edit;
};
constexpr Field kFields[8] = {
    {&CNVTankaDirectZ14::m_nConcrete, kConcreteEdit},         {&CNVTankaDirectZ14::m_nMortarSteel, kMortarSteelEdit},
    {&CNVTankaDirectZ14::m_nMortarRC, kMortarRCEdit},         {&CNVTankaDirectZ14::m_nRebar, kRebarEdit},
    {&CNVTankaDirectZ14::m_nConcreteWork, kConcreteWorkEdit}, {&CNVTankaDirectZ14::m_nScaffold, kScaffoldEdit},
    {&CNVTankaDirectZ14::m_nStrutWork, kStrutWorkEdit},       {&CNVTankaDirectZ14::m_nRebarWork, kRebarWorkEdit},
};

}  // namespace

CNVTankaDirectZDlg::CNVTankaDirectZDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::C) {
    for (int i = 0; i < 8; ++i) AddEdit(kEditIds[i], EditOf(kEditIds[i]));
}

CT_Edit& CNVTankaDirectZDlg::EditOf(int id) {
    // The first four ids map to m_Edits and the rest to m_MoreEdits: kScaffoldEdit is at index 5,
    // so it yields m_MoreEdits[1].
    for (int i = 0; i < 8; ++i)
        if (kEditIds[i] == id) return i < 4 ? static_cast<CT_Edit&>(m_Edits[i]) : m_MoreEdits[i - 4];
    return m_MoreEdits[3];
}

BOOL CNVTankaDirectZDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {kConcreteEdit, kMortarRCEdit, kMortarSteelEdit, kRebarWorkEdit, kRebarEdit}) {
        // Six characters are just enough for the highest value allowed, 999999.
        EditOf(id).SetMaxLength(6);
        EditOf(id).SetMaxValue(999999.0);
    }
    return TRUE;
}

void CNVTankaDirectZDlg::Exchange(CNVTankaDirectZ14& t, const CNVCells& x) {
    for (const Field& f : kFields) x.Price(EditOf(f.edit), t.*f.value);
}
