/*
 * Fills a grid with the steel-pipe prices per tonne of one pile. The data exchange attaches the
 * grid and then calls SetData, which reads the breakdown and the pile of m_nSelRow through the
 * parent dialog's document. Each lookup result is chosen by ShownCode, turned into text and colour
 * by CellOfResult and written by SetResultCell. m_nSelRow must be set before the exchange runs,
 * otherwise row 0 is shown.
 */
#include "ui/zaisitu_tanka_dlg.h"

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/core/hikaku_rules.h"
#include "ui/utiwake_dlg.h"

namespace zaisitu_tanka {

// One integer carries either a price or a status code, so the status codes are tested first.
// noPrice is a runtime value and cannot be a case label. A code of 123456 that matches none of
// them becomes "123,456" in black.
ResultCell CellOfResult(int code, int noPrice) {
    switch (code) {
    case kMaterialExcluded: return {"積算対象外", true};
    case kMaterialNotAllowed: return {"製造範囲外", true};
    case kMaterialAskMaker: return {"メーカー確認", false};
    case kMaterialStandardOnly: return {"規格のみ", false};
    default:
        if (code == noPrice) return {"単価未入力", true};
        return {FormatIntComma(code, -1, 1.0), false};
    }
}

}  // namespace zaisitu_tanka

using namespace zaisitu_tanka;

namespace {

// The pipe sizes as the dialog shows them; empty when a size is missing.
std::string SizeText(double diameter, double thickness, double null) {
    // Sizes of 318.5 and 6.9 give "径318.5×厚6.9".
    if (diameter == null || thickness == null) return {};
    char text[64];
    std::snprintf(text, sizeof text, "径%3.1lf×厚%3.1lf", diameter, thickness);
    return text;
}

// The code shown for a material kind: SKK(SM) (kind 0) also reports what
// its variants (kinds 1 and 3) answered when the maker is to be asked or
// only the standard is listed.
int ShownCode(const int (&results)[7], int kind) {
    if (kind != 0) return results[kind];
    // The maker's answer of kind 1 wins over the standard-only answer of kind 3, and both win even
    // when kind 0 has a price.
    if (results[1] == kMaterialAskMaker) return kMaterialAskMaker;
    if (results[3] == kMaterialStandardOnly) return kMaterialStandardOnly;
    return results[0];
}

}  // namespace

CNVZaisituTankaDlg::CNVZaisituTankaDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {}

CNVMoneyWork* CNVZaisituTankaDlg::GetDocument() const {
    // Under any other kind of parent this yields null, and SetData then leaves the grid untouched.
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    return owner ? owner->GetDocument() : nullptr;
}

void CNVZaisituTankaDlg::DoDataExchange(CDataExchange* pDX) {
    // The grid must be attached first, because SetData writes into it.
    DDX_Control(pDX, kGridId, m_Grid);
    if (pDX->m_bSaveAndValidate)
        GetData();
    else
        SetData();
}

void CNVZaisituTankaDlg::SetResultCell(long col, long row, int code, int noPrice) {
    const ResultCell cell = CellOfResult(code, noPrice);
    m_Grid.SetCellText(col, row, cell.text);
    // The colour applies to the current cell, so column and row are selected before it is set.
    m_Grid.SetCol(col);
    m_Grid.SetRow(row);
    m_Grid.SetForeColor(cell.grey ? kGrey : kBlack);
}

void CNVZaisituTankaDlg::SetData() {
    const CNVMoneyWork* doc = GetDocument();
    const CNVCostBreakdown* bd = utiwake::BreakdownOfRow(doc, m_nSelRow);
    const CNVPileData* pile = doc ? PileOfDisplayRow(*doc, m_nSelRow) : nullptr;
    // A pile is only found when there is a document, so this check also covers the use of doc
    // below.
    if (!bd || !pile) return;
    const int noPrice = doc->m_Kani.m_nNoPrice;

    std::string grade;
    for (int g = 0; g < 4; ++g)
        if (pile->m_dGradeQty[g] > 0.0) {
            // The first grade with a quantity wins: quantities 0, 2.5, 1.0, 0 show grade 1 of the
            // array and ignore the third. With no quantity the text stays empty.
            grade = FormatFixed(doc->m_Kani.m_nGrade[g], 3, 0) + "材 ";
            break;
        }
    m_Grid.SetCellText(2, 1, grade);
    m_Grid.SetCellText(2, 2, SizeText(pile->m_dOuterDiameter, pile->m_dOuterThickness, pile->m_dNull));
    // Column 3 is filled only for a double pipe whose two inner sizes are both present.
    const bool inner = doc->GetPileKind() == kPileDoublePipe && pile->m_dInnerDiameter != pile->m_dNull &&
                       pile->m_dInnerThickness != pile->m_dNull;
    if (inner) {
        m_Grid.SetCellText(3, 1, grade);
        m_Grid.SetCellText(3, 2, SizeText(pile->m_dInnerDiameter, pile->m_dInnerThickness, pile->m_dNull));
    }
    const struct {
        long row;
        int kind;
    } materials[] = {{3, 0}, {4, 4}};
    for (const auto& m : materials) {
        m_Grid.SetCellText(1, m.row, FormatIntComma(bd->m_nMaterialPrice[m.kind], -1, 1.0));
        SetResultCell(2, m.row, ShownCode(bd->m_nOuterResult, m.kind), noPrice);
        if (inner) SetResultCell(3, m.row, ShownCode(bd->m_nInnerResult, m.kind), noPrice);
    }
}
