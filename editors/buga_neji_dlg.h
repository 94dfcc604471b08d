// The screw-joint time editor (dialog 442 "ねじ継手施工時間", archive
// MNEJITUGITE14.BUK): one grid with the working time of a joint for the two
// diameter classes. A change of the grid only marks the dialog changed; OK
// writes the archive when something was changed. Cancel writes nothing; an
// emptied cell stores 0.0.
#pragma once

#include <memory>

#include "data/buga_mneji14.h"
#include "ui/base/nv_base_dlg.h"

class CNVNejiJikanDlg : public NVBaseDlg {
public:
    explicit CNVNejiJikanDlg(CWnd* parent);
    ~CNVNejiJikanDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void SetHeader();
    void SetData() override;
    void GetData() override;
    void OnChangeGrid() { m_bChanged = 1; }
    // When changed: the grid into the table and the archive written; when
    // that fails the user is told and the dialog stays open.
    void OnOK() override;

    std::unique_ptr<CNVMNejiBuga> m_pTable;
    int m_bChanged = 0;
    CSpreadSheet m_Grid;
};
