// A small document for the breakdown dialogs: display row 0 a single pipe
// priced by the simple estimate (no detail sheets, one line without a
// price), row 1 a pile of the BH method with detail sheets and its time
// information, row 2 a pile that is not priced; and helpers of the tests.
#pragma once

#include <memory>
#include <string>

#include "engine/money_work.h"
#include "ui/hikaku_dlg.h"

namespace breakdown_test {

// The text of a dialog's control; "<none>" when the dialog has no such control.
inline std::string TextOf(const CDialog& d, int id) {
    CWnd* w = d.GetDlgItem(id);
    return w ? w->GetWindowText() : std::string("<none>");
}

inline std::unique_ptr<CNVBreakdownLine> Line(const std::string& name, const std::string& spec, const std::string& unit,
                                              double qty, int price, int amount, const std::string& remark = "") {
    auto l = std::make_unique<CNVBreakdownLine>();
    l->m_strName = name;
    l->m_strSpec = spec;
    l->m_strUnit = unit;
    l->m_dQuantity = qty;
    l->m_nUnitPrice = price;
    l->m_nAmount = amount;
    l->m_strRemark = remark;
    return l;
}

// A detail sheet of n item rows (row i: quantity 1.25 + i, price 1000 × (i + 1))
// closed with its total row.
inline void FillSheet(CNVBreakdownLine& line, int n, const std::string& unit) {
    CNVUtiwake sheet(-1, -1.0);
    for (int i = 0; i < n; ++i) {
        const double qty = 1.25 + i;
        const int price = 1000 * (i + 1);
        sheet.SetLine(1, "作業" + std::to_string(i + 1), "規格" + std::to_string(i + 1), "人", price, qty,
                      int(price * qty), "");
        ++sheet.m_nRows;
    }
    sheet.m_strUnit = unit;
    sheet.AddTotalLine(unit, 1.0);
    line.m_Detail = sheet.m_List;
}

// The closing total line of a breakdown.
inline void CloseBreakdown(CNVCostBreakdown& bd, int total) {
    bd.Add(Line("計", "", "", -1.0, -1, total));
    bd.m_nCostPerPile = total;
}

struct Fixture {
    CNVPileData piles[3];
    CNVMoneyWork doc;
    // The main dialog (never run) through which the dialogs reach the document.
    CNVHikakuDlg main;

    Fixture() {
        for (CNVPileData& p : piles) {
            p.m_dOuterDiameter = 318.5;
            p.m_dOuterThickness = 10.3;
            p.m_dGradeQty[1] = 1.0;  // grade 490
            p.m_dSpacing = 2.0;
            p.m_dLength = 12.0;
            doc.m_PileArray.push_back(&p);
        }
        main.m_pDoc = &doc;
        doc.m_PileArray.m_nPileKind = 0;
        doc.m_PileArray.m_strGenbaName = "現場A";
        doc.m_PileArray.m_strSokusenName = "測線1";
        doc.m_PileArray.m_strBikou = "備考";
        doc.SetMemo("メモ");
        doc.m_BreakdownArray.SetSize(3);
        doc.m_InfoArray.SetSize(3);
        doc.m_OrderArray.SetSize(3);

        auto kani = std::make_unique<CNVCostBreakdown>();
        kani->m_strTitle = CNVMoneyWork::GetKaniTitle();
        kani->Add(Line("鋼管材料費", "SKK490", "t", 1.234, 130000, 160420));
        kani->Add(Line("運搬費", "", "式", 1.0, -1, -1, "単価未入力"));
        kani->Add(Line("雑品費", "", "式", 1.0, -1, 4812, "  3%"));
        CloseBreakdown(*kani, 1234567);
        kani->m_nMaterialPrice[0] = 130000;
        kani->m_nOuterResult[0] = 130000;
        kani->m_nOuterResult[4] = kMaterialExcluded;
        doc.m_BreakdownArray.SetAt(0, std::move(kani));

        auto bh = std::make_unique<CNVCostBreakdown>();
        bh->m_strTitle = CNVMoneyWork::GetBHTitle();
        bh->Add(Line("削孔工", "φ400", "本", 1.0, 85000, 85000));
        FillSheet(*bh->GetAt(0), 5, "本");
        bh->Add(Line("機械損料", "", "日", 0.5, 20000, 10000));
        CloseBreakdown(*bh, 95000);
        doc.m_BreakdownArray.SetAt(1, std::move(bh));
        auto info = std::make_unique<CNVPileInfo>();
        info->m_dTotalTime = -1.0;
        info->m_dTime[0] = 150.0;
        info->m_dTime[1] = 42.5;
        info->m_dTime[2] = 12.25;
        info->m_dHoursPerDay = 5.0;
        doc.m_InfoArray.SetAt(1, std::move(info));

        auto none = std::make_unique<CNVCostBreakdown>();
        none->m_strTitle = CNVMoneyWork::GetKaniTitle();
        none->Add(Line("鋼管材料費", "SKK490", "t", -1.0, -1, -1));
        CloseBreakdown(*none, -1);
        doc.m_BreakdownArray.SetAt(2, std::move(none));

        // Cost per pile, ascending: rows 0, 1, 2 show piles 1, 0, 2.
        const int ascending[3] = {1, 0, 2};
        for (int i = 0; i < 3; ++i) {
            auto order = std::make_unique<CNVPileOrder>();
            order->m_nIndex[0] = ascending[i];
            order->m_nIndex[1] = ascending[2 - i];
            order->m_nIndex[2] = ascending[i];
            order->m_nIndex[3] = ascending[2 - i];
            doc.m_OrderArray.SetAt(i, std::move(order));
        }
    }
};

}  // namespace breakdown_test
