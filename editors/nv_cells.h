// Moving table fields to and from the grid cells and edits of an editor page
// with one piece of code for both directions, a CNVCells telling which:
//
//   void Exchange(CNVTankaLiner14& t, const CNVCells& x) override {
//       for (int r = 0; r < CNVTankaLiner14::kClassCount; ++r)
//           for (int c = 0; c < CNVTankaLiner14::kThicknessCount; ++c)
//               x.Price(m_Grid, c + 1, r + 1, t.m_nPrice[r][c]);
//   }
//
// so that a page states once which field goes with which cell. Loading
// shows a field, the blank value being the empty cell; saving stores the
// cell's text, an empty or unreadable cell giving the empty value. A page
// over one table derives from CNVTablePage, whose SetData and GetData open
// the table read-only or writable and run the page's Exchange on it.
#pragma once

#include <cstdint>
#include <string>

#include "editors/nv_editor_page.h"
#include "platform/gui/controls.h"

class CNVCells {
public:
    // save: controls to fields; blank: the value shown as an empty cell;
    // empty: the value an empty or unreadable cell stores.
    CNVCells(BOOL save, double blank, double empty) : m_bSave(save), m_dBlank(blank), m_dEmpty(empty) {}
    CNVCells(BOOL save, double marker) : CNVCells(save, marker, marker) {}

    // Reals: FormatDouble(value, blank, intDigits, decimals) / TextToDouble.
    void operator()(CSpreadSheet& grid, long col, long row, double& value, int intDigits, int decimals) const;
    // Int fields: shown as reals without decimals; empty stores int(empty)
    // (TextToInt).
    void operator()(CSpreadSheet& grid, long col, long row, std::int32_t& value, int intDigits) const;
    // Prices in yen with thousands commas (FormatIntComma / ParseComma).
    void Price(CSpreadSheet& grid, long col, long row, std::int32_t& value) const;
    // A price in an integer edit, the blank value as its empty text.
    void Price(CT_Edit& edit, std::int32_t& value) const;
    // An edit's value as it is.
    void Edit(CT_Edit& edit, double& value) const;
    // The same, with the blank value as the edit's empty text.
    void EditBlank(CT_Edit& edit, double& value) const;
    // A rate kept as a fraction, shown in percent (blank x 100 empty).
    void Percent(CT_Edit& edit, double& fraction) const;

    BOOL IsSaving() const { return m_bSave; }

private:
    // Makes (col, row) the grid's current cell; its text when saving.
    std::string Text(CSpreadSheet& grid, long col, long row) const;

    BOOL m_bSave;
    double m_dBlank;
    double m_dEmpty;
};

// The marker of a table: the no-value of a productivity table, the no-data
// value of a unit-price table.
template <class Table>
double TableMarker(const Table& t) {
    if constexpr (requires { t.m_dNoValue; })
        return t.m_dNoValue;
    else
        return double(t.GetNoData());
}

// A page over one table (on the page base Base): SetData fills the controls
// from a read-only table, GetData stores them into a writable one (which
// writes the file when it goes; fields the page does not show keep what the
// file held); both walk the controls with Exchange, the table's marker being
// the empty cell.
template <class Table, class Base = CNVEditorPage>
class CNVTablePage : public Base {
public:
    using Base::Base;

    void SetData() override {
        Table t(FALSE);
        Show(t);
    }
    void GetData() override {
        Table t(TRUE);
        Exchange(t, CNVCells(TRUE, TableMarker(t)));
    }

protected:
    virtual void Exchange(Table& t, const CNVCells& x) = 0;
    // The controls from the values of t.
    void Show(Table& t) { Exchange(t, CNVCells(FALSE, TableMarker(t))); }
};
