#include "ui/jikan_jouhou_dlg.h"

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/utiwake_dlg.h"

using namespace jikan_jouhou;

CNVJikanJouhouDlg::CNVJikanJouhouDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {}

CNVMoneyWork* CNVJikanJouhouDlg::GetDocument() const {
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    return owner ? owner->GetDocument() : nullptr;
}

std::string* CNVJikanJouhouDlg::Texts(int i) {
    std::string* texts[9] = {&m_strTc, &m_strT1, &m_strT2, &m_strT3, &m_strT4, &m_strT5, &m_strT6, &m_strT7, &m_strT};
    return texts[i];
}

void CNVJikanJouhouDlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < 9; ++i) DDX_Text(pDX, kValueIds[i], *Texts(i));
        GetData();
    } else {
        SetData();
        for (int i = 0; i < 9; ++i) DDX_Text(pDX, kValueIds[i], *Texts(i));
    }
}

void CNVJikanJouhouDlg::SetData() {
    if (const CNVPileInfo* info = utiwake::PileInfoOfRow(GetDocument(), m_nSelRow)) {
        const double values[9] = {info->m_dTotalTime, info->m_dTime[0], info->m_dTime[1],
                                  info->m_dTime[2],   info->m_dTime[3], info->m_dTime[4],
                                  info->m_dTime[5],   info->m_dTime[6], info->m_dHoursPerDay};
        for (int i = 0; i < 9; ++i) *Texts(i) = FormatDouble(values[i], info->m_dBlank, 0, 2);
    }
    // The BH method computes no welding time: its row is not shown.
    for (int id : {kT7LabelId, kT7UnitId})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
}
