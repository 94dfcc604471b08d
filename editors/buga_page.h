// What the productivity editors' pages share: the page bases with the key
// handling and cell checks of these pages. A page walks its cells once for
// loading and once for saving with the same code (CNVCells, nv_cells.h):
//
//   void Exchange(CNVMDownBuga& t, const CNVCells& x) override {
//       for (long c = 1; c <= Extent(t.m_dCrew); ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 1);
//       x.Percent(m_MiscRate, t.m_dMiscRate);
//   }
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "editors/nv_cells.h"
#include "editors/nv_editor_page.h"
#include "platform/gui/controls.h"

// The number of elements of an array dimension, as a page's cell loops take
// their bounds: for (long c = 1; c <= Extent(t.m_dCrew); ++c).
template <class A>
constexpr long Extent(const A& a) {
    return static_cast<long>(std::size(a));
}

// The message when a productivity archive could not be written at OK.
inline constexpr const char* kBugaSaveFailed =
    "歩掛ファイルを保存できませんでした。\n保存先のフォルダーを確認してください。";

// A page of a productivity editor. With saveFocusOnKey the page remembers
// the focused control at every key press before routing it.
class CNVBugaPage : public CNVEditorPage {
public:
    CNVBugaPage(UINT templateId, CWnd* parent, PageKeys keys, BOOL saveFocusOnKey)
        : CNVEditorPage(templateId, parent, keys), m_bSaveFocusOnKey(saveFocusOnKey) {}

    // Up and Down always to the dialog's own processing (whatever control
    // was remembered).
    BOOL m_bArrowsToControl = FALSE;
    // Binds the grids that F3 leaves alone, then the common exchange.
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    // Remembers the focus at a key press where the page asks for it, and
    // sends Up and Down to the control itself where m_bArrowsToControl says so.
    BOOL RouteKey(MSG* pMsg) override;
    // A grid of the page that F3 does not empty (the others: AddGrid).
    void AddPlainGrid(int id, CSpreadSheet& grid) { m_plainGrids.push_back({id, &grid}); }
    // The LeaveCell of a grid: the real-cell check with the no-value of a
    // read-only table constructed for the check.
    template <class Table>
    void CheckRealCells(int id, CSpreadSheet& grid) {
        MapGridLeaveCell(UINT(id), [this, g = &grid](long c, long r, long, long, BOOL*) {
            Table table(FALSE);
            CheckFloatCell(*g, c, r, table.m_dNoValue);
        });
    }

private:
    BOOL m_bSaveFocusOnKey;
    std::vector<std::pair<int, CSpreadSheet*>> m_plainGrids;
};

// A page over one raw-record table (CNVTablePage on a productivity page).
template <class Table>
class CNVBugaTablePage : public CNVTablePage<Table, CNVBugaPage> {
public:
    using CNVTablePage<Table, CNVBugaPage>::CNVTablePage;
};
