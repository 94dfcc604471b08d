// The module's base dialog: the data hooks (SetData / GetData around the
// data exchange, OnUpdateView after a sub-dialog), the keys (Up: previous
// control; Down: as Tab; F1: context help of the template), the focus memory
// and grid helpers, and the print run whose hooks the printing dialogs
// override. The form engine of a print or export run is m_pInsAll.
#pragma once

#include "platform/gui/dialog.h"
#include "ui/base/nv_dialog_common.h"

class CInsAll3;

class NVBaseDlg : public CNVDialogCommon<CDialog> {
public:
    NVBaseDlg(UINT templateId, CWnd* parent);
    ~NVBaseDlg() override = default;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CInsAll3* m_pInsAll = nullptr;

protected:
    std::string DocumentName() const override { return "概算工事費"; }
};
