// What the productivity editors' pages share: moving table fields to and
// from grid cells and edits, and the page bases with the key handling and
// cell checks of these pages.
//
// A page walks its cells once for loading and once for saving with the same
// code, a CNVBugaCells telling the direction:
//
//   void Exchange(CNVMDownBuga& t, const CNVBugaCells& x) override {
//       for (long c = 1; c <= 5; ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 1);
//       x.Percent(m_MiscRate, t.m_dMiscRate);
//   }
//
// Loading shows a field as FormatDouble(value, blank, intDigits, decimals),
// so the blank value is an empty cell; saving stores TextToDouble (TextToInt
// for int fields) of the cell's text with the empty value as default.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "editors/nv_editor_page.h"
#include "platform/gui/controls.h"

// The message when a productivity archive could not be written at OK.
inline constexpr const char* kBugaSaveFailed = "歩掛ファイルを保存できませんでした。\n保存先のフォルダーを確認してください。";

class CNVBugaCells {
public:
    // save: controls to fields; blank: the value shown as an empty cell;
    // empty: the value an empty or unreadable cell stores.
    CNVBugaCells(BOOL save, double blank, double empty) : m_bSave(save), m_dBlank(blank), m_dEmpty(empty) {}
    CNVBugaCells(BOOL save, double marker) : CNVBugaCells(save, marker, marker) {}

    void operator()(CSpreadSheet& grid, long col, long row, double& value, int intDigits, int decimals) const;
    // Int fields: shown as reals without decimals; empty stores int(empty).
    void operator()(CSpreadSheet& grid, long col, long row, std::int32_t& value, int intDigits) const;
    // An edit's value as it is.
    void Edit(CT_Edit& edit, double& value) const;
    // The same, with the blank value as the edit's empty text.
    void EditBlank(CT_Edit& edit, double& value) const;
    // A rate kept as a fraction, shown in percent (blank x 100 empty).
    void Percent(CT_Edit& edit, double& fraction) const;

    BOOL IsSaving() const { return m_bSave; }

private:
    BOOL m_bSave;
    double m_dBlank;
    double m_dEmpty;
};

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

// A page over one raw-record table: SetData fills the controls from a
// read-only table, GetData stores them into a writable one (which writes
// the file when it goes); both walk the controls with Exchange, the table's
// no-value being the empty cell.
template <class Table>
class CNVBugaTablePage : public CNVBugaPage {
public:
    using CNVBugaPage::CNVBugaPage;

    void SetData() override {
        Table t(FALSE);
        Exchange(t, CNVBugaCells(FALSE, t.m_dNoValue));
    }
    void GetData() override {
        Table t(TRUE);
        Exchange(t, CNVBugaCells(TRUE, t.m_dNoValue));
    }

protected:
    virtual void Exchange(Table& t, const CNVBugaCells& x) = 0;
};
