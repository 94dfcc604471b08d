// Dialog 431 "範囲設定": a list of ranges (lower and upper bound in table
// units) edited in display units, returned sorted with reversed pairs put
// right and repeated ranges removed. Each range keeps the index it had when
// the dialog opened (its source index; -1 for a range typed into an empty
// line), so that the caller can move the values of a range with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"

class CNVHaniSetteiDlg : public NVBaseDlg {
public:
    struct Record {
        short lower;
        short upper;
        short index;
    };
    static constexpr int kMaxRecords = 120;

    explicit CNVHaniSetteiDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;
    void OnSort();
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Removes each range equal to the one before it, up to the first range
    // without a lower bound; the freed records at the end become empty.
    void RemoveDuplicates();

    CSpreadSheet m_Grid;
    std::string m_strUnit;
    Record m_Records[kMaxRecords] = {};
    short m_sNull = -1;
    short m_sCount = 0;
    double m_dFactor = 0.1;
    double m_dMin = 0.0;
    double m_dMax = 0.0;

    // Fills the records with the ranges (bounds[i][0..1]) and source index i.
    void SetRanges(const short (*bounds)[2], int count);
};

// The range dialog of the steel-pipe pages on their ranges (table units of
// 0.1 mm or 0.1 m: null -1, factor 0.1, minimum 0.1): FALSE on Cancel, the
// ranges untouched; on OK the ranges take the dialog's bounds and records
// holds its result (the source index of each range).
BOOL EditRanges(const char* unit, double max, std::int16_t (*bounds)[2], int count,
                std::vector<CNVHaniSetteiDlg::Record>* records);
