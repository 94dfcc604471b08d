// The productivity editor of the boring association's BH method (dialog
// 387, BH14.bgk): four pages over the same record, each loading through a
// read-only table and saving through a writable one when the editor closes
// with OK, in page order, so that every page's values reach the file. Only
// the filling page checks its cells when they are left. The setting times
// of a pipe with an H-section inside and of a double pipe are derived from
// those of the pipe and of the H-section; two time edits are stored as whole
// minutes; the sundries rate is shown in percent and kept as a fraction.
#pragma once

#include "data/buga_bh14.h"
#include "editors/buga_ids.h"
#include "editors/buga_page.h"
#include "editors/nv_editor_frame.h"

// Page 378: crews, preparation, drilling and setting times, drilling factors.
class CNVBHSekou1Dlg : public CNVBugaTablePage<CNVBHBuga> {
public:
    explicit CNVBHSekou1Dlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void GetData() override;

    CSpreadSheet m_Crew, m_PrepTime, m_DrillTime, m_DrillFactor;
    CSpreadSheet6 m_SetTime;

protected:
    void Exchange(CNVBHBuga& t, const CNVCells& x) override;
};

// Page 380: hole cleaning, bit exchanges, joint times, wall-thickness factors.
class CNVBHSekou2Dlg : public CNVBugaTablePage<CNVBHBuga> {
public:
    explicit CNVBHSekou2Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_ExchangeCount;
    CSpreadSheet6 m_PipeJointTime, m_HJointTime, m_ThicknessFactor;
    CT_Edit m_CleanTime, m_RCJointTime;

protected:
    void Exchange(CNVBHBuga& t, const CNVCells& x) override;
};

// Page 382: filling times, work factor, sundries rate, filling factors.
class CNVBHNakazumeDlg : public CNVBugaTablePage<CNVBHBuga> {
public:
    explicit CNVBHNakazumeDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    // "説明...": the picture of the working-condition factors.
    void OnExplain();

    CSpreadSheet m_SteelFactor, m_RCFactor;
    CSpreadSheet6 m_FillTime;
    CT_Edit m_WorkFactor, m_SundriesRate;

protected:
    void Exchange(CNVBHBuga& t, const CNVCells& x) override;
};

// Page 384: wear of bits and consumables per metre drilled.
class CNVBHSyoumouDlg : public CNVBugaTablePage<CNVBHBuga> {
public:
    explicit CNVBHSyoumouDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Wear;

protected:
    void Exchange(CNVBHBuga& t, const CNVCells& x) override;
};

class CNVBHBugaDlg : public CNVEditorFrame {
public:
    CNVBHBugaDlg(int initialPage, CWnd* parent);
};

// Dialog 444: the picture of the working-condition factors, closed by "閉じる".
class CNVHoseiKeisuuDlg : public CDialog {
public:
    explicit CNVHoseiKeisuuDlg(CWnd* parent) : CDialog(buga_ids::bh::hosei::kTemplate, parent) {}
};
