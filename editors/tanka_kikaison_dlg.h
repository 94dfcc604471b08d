// Page 317 of the unit-price editor: the forty machine running and hire
// prices (KikaiSon14.TNK); rows 26 and 31 are hidden but kept.
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaKikaiSon14;

class CNVTankaKikaiSonDlg : public CNVEditorPage {
public:
    explicit CNVTankaKikaiSonDlg(CWnd* parent);
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    // The price of an item 0-39 (another index: the no-data value).
    static int GetPrice(const CNVTankaKikaiSon14& table, int item);
    static void SetPrice(CNVTankaKikaiSon14& table, int item, int value);

    CSpreadSheet m_Grid;
};
