/*
 * Edits two times in one grid row. Opening loads the table and fills the grid; after that the
 * table stays untouched until OK, which reads the grid back only if the change flag is set.
 */
#include "editors/buga_neji_dlg.h"

#include "data/numbers.h"
#include "editors/buga_ids.h"
#include "editors/buga_page.h"

using namespace buga_ids::neji;

CNVNejiJikanDlg::CNVNejiJikanDlg(CWnd* parent) : NVBaseDlg(page::kTemplate, parent) {
    MapGridChange(page::kGrid, [this](long, long) { OnChangeGrid(); });
}

CNVNejiJikanDlg::~CNVNejiJikanDlg() = default;

void CNVNejiJikanDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, page::kGrid, m_Grid); }

BOOL CNVNejiJikanDlg::OnInitDialog() {
    // Binds m_Grid, which the calls below write to.
    CDialog::OnInitDialog();
    m_pTable = std::make_unique<CNVMNejiBuga>();
    m_pTable->LoadSave(0);
    m_bChanged = 0;
    SetHeader();
    SetData();
    return TRUE;
}

void CNVNejiJikanDlg::SetHeader() { m_Grid.SetCellText(0, 0, "杭    　　径"); }

void CNVNejiJikanDlg::SetData() {
    if (!m_pTable) return;
    for (long c = 1; c <= 2; ++c) m_Grid.SetCellText(c, 1, FormatDouble(m_pTable->GetTime(int(c - 1)), 0.0, 1, 2));
}

void CNVNejiJikanDlg::GetData() {
    if (!m_pTable) return;
    // Columns 1 and 2 are times 0 and 1, as in SetData.
    for (long c = 1; c <= 2; ++c) m_pTable->SetTime(int(c - 1), TextToDouble(m_Grid.GetCellText(c, 1), 0.0));
}

void CNVNejiJikanDlg::OnOK() {
    if (m_bChanged == 1 && m_pTable) {
        GetData();
        // After a failed write the flag is still 1, so the next OK tries again.
        if (!m_pTable->LoadSave(1)) {
            MessageBox(kBugaSaveFailed, nullptr, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    CDialog::OnOK();
}
