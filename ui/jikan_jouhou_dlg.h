// Dialog 346 "時間情報": the BH method's working times of the pile that the
// breakdown dialog shows (read only). Its parent is the breakdown dialog,
// which gives it the document.
#pragma once

#include <string>

#include "ui/base/nv_base_dlg.h"
#include "ui/utiwake_ids.h"

class CNVMoneyWork;

class CNVJikanJouhouDlg : public NVBaseDlg {
public:
    explicit CNVJikanJouhouDlg(CWnd* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override {}

    CNVMoneyWork* GetDocument() const;

    std::string m_strTc;
    std::string m_strT1, m_strT2, m_strT3, m_strT4, m_strT5, m_strT6, m_strT7;
    std::string m_strT;
    std::string m_strSpare;  // never shown
    int m_nSelRow = 0;

private:
    std::string* Texts(int i);
};
