// The unit-price editor (dialog 329 "単価編集"): nine price pages of the
// unit-price set in use, switched by radio buttons; the material combo
// (tanka_ids::hensyu::kMaterialCombo) chooses the kind of the two steel-pipe pages.
#pragma once

#include "editors/nv_editor_frame.h"
#include "platform/gui/controls.h"

class CNVMoneyWork;

// The kind of the steel-pipe table shown for an item of the material combo:
// on the price page (extras FALSE) the item, plus 1 above item 1 (kind 2 is
// never shown); on the extras page 0 for items 0-2, else the item + 1.
// -1 for a negative item (nothing shown).
signed char EditorMaterialKind(signed char item, BOOL extras);

inline constexpr const char* kTankaLabelText = "現在選択中の単価 ： ";

class CNVTankaHensyuDlg : public CNVEditorFrame {
public:
    // The main dialog passes page 0, itself and its document (whose set
    // folder the label shows).
    CNVTankaHensyuDlg(int initialPage, CWnd* parent, CNVMoneyWork* doc = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeMaterial();
    CNVMoneyWork* GetDocument() const { return m_pDoc; }

    int m_nComboIndex = -1;
    CT_Label m_Label;
    // The item of the material combo, read by the steel-pipe pages.
    signed char m_cMaterialItem = 0;

protected:
    void OnPageShown(int n) override;
    // The combo at item 0, the label with the set in use.
    void BeforeCreatePages() override;

private:
    CNVMoneyWork* m_pDoc;
};
