// Dialog 412 "材質別1t当りの鋼管単価": for the pile that the breakdown dialog
// shows, the steel-pipe price per tonne that the material cost found for
// SKK(SM) and SCW-CF, for the single or outer pipe and for the inner pipe of
// a double pipe, with the total per tonne or the reason why a material has
// no price (read only). Its parent is the breakdown dialog.
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/utiwake_ids.h"

class CNVMoneyWork;

namespace zaisitu_tanka {
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// The cell of a price lookup result: the price with thousands separators,
// or the status word; `grey` for a material without a price.
struct ResultCell {
    std::string text;
    bool grey;
};
ResultCell CellOfResult(int code, int noPrice);
}  // namespace zaisitu_tanka

class CNVZaisituTankaDlg : public NVBaseDlg {
public:
    explicit CNVZaisituTankaDlg(CWnd* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override {}

    CNVMoneyWork* GetDocument() const;

    CSpreadSheet m_Grid;
    int m_nSelRow = 0;

private:
    void SetResultCell(long col, long row, int code, int noPrice);
};
