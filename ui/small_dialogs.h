// The small dialogs of the comparison table: print targets (all, by grade,
// by a range of rows), the sort order, the version box and the box shown
// while the piles are calculated. They only collect a choice; the main
// dialog applies it.
#pragma once

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/small_dialog_ids.h"

// 印刷対象 (345): all rows on, all off, by grade or a range of rows.
class CNVInsatuTaisyouDlg : public NVBaseDlg {
public:
    explicit CNVInsatuTaisyouDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A click on a grade box selects the choice by grade.
    void OnStrengthCheck();

    enum { kAllOn = 0, kAllOff = 1, kByGrade = 2, kByRows = 3 };
    int m_nChoice = kAllOn;
    int m_nGrade490 = 0;
    int m_nGrade520 = 0;
    int m_nGrade570 = 0;
    int m_nGrade400 = 0;
    CNVT_Edit m_EditFirst;
    CNVT_Edit m_EditLast;
    int m_nFirstRow = 0;  // 1-based display rows, read in OnOK
    int m_nLastRow = 0;
    int m_bFocusArrival = 0;
};

// 印刷対象 by steel grade (336).
class CNVKyoudoBetuDlg : public NVBaseDlg {
public:
    explicit CNVKyoudoBetuDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nGrade400 = 0;
    int m_nGrade490 = 0;
    int m_nGrade520 = 0;
    int m_nGrade570 = 0;
};

// 印刷対象 連続行選択 (337): a range of display rows, in either order.
class CNVRenzokuGyouDlg : public NVBaseDlg {
public:
    explicit CNVRenzokuGyouDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CNVT_Edit m_EditLast;
    CNVT_Edit m_EditFirst;
    int m_nLastRow = 0;
    int m_nFirstRow = 0;
};

// 並べ替え (344): the display order; always opens at the host's order.
class CNVNarabekaeDlg : public NVBaseDlg {
public:
    explicit CNVNarabekaeDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nChoice = 0;  // 0 host's order, 1/2 per pile up/down, 3/4 per unit width up/down
};

// バージョン情報 (342).
class CNVVersionDlg : public NVBaseDlg {
public:
    explicit CNVVersionDlg(CWnd* parent = nullptr) : NVBaseDlg(small_ids::version::kTemplate, parent) {}
};

// 概算工事費 (334): "計算中..." while the piles are calculated. The opener
// creates it modeless (Create(334, this)), calls Show() and destroys it
// after the calculation; no message loop runs in between.
class CNVKeisanTyuDlg : public NVBaseDlg {
public:
    explicit CNVKeisanTyuDlg(CWnd* parent = nullptr) : NVBaseDlg(small_ids::keisan_tyu::kTemplate, parent) {}
    BOOL OnInitDialog() override;
    // Shows the box and paints it at once.
    void Show();
};
