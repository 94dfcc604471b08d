// Dialog 453: one amount to add to every steel-pipe price of a material
// (mode 0, "単価一括変更"), or the name of a unit-price set: its new name
// (mode 1, "名前の変更") or the name of its copy (mode 2, "コピー").
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"

class CNVTankaIkkatsuDlg : public NVBaseDlg {
public:
    enum { kModeAmount = 0, kModeRename = 1, kModeCopy = 2 };

    explicit CNVTankaIkkatsuDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetName(const std::string& name) { m_strName = name; }
    const std::string& GetName() const { return m_strName; }
    void OnChangeAmount();
    void OnChangeName();
    void ShowControls();

    CT_Edit m_Amount;
    CT_Edit m_Name;
    int m_nAmount = 0;
    int m_nMode = kModeAmount;
    std::string m_strName;
};
