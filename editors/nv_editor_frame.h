// The common frame of the table editors: a modal dialog whose pages
// (CNVEditorPage) are modeless children in its page area, one shown at a
// time, chosen by a group of radio buttons. Every page is created (and so
// loads its tables) when the frame opens. OK saves every page in order
// (the save exchange, whose GetData writes the page's tables), then the
// copies of the pages that keep one (SaveCopy); when a table cannot be
// written, OK names its file and the frame stays open with the edits. Cancel
// writes nothing, and neither does OK while a page or the frame has a
// control that its code could not bind.
//
// A frame derives from CNVEditorFrame, adds its pages in radio order with
// the radio button of each (ids from the family's id header, as
// editors/buga_ids.h), and may react to the page shown:
//
//   CNVFooBugaDlg::CNVFooBugaDlg(CWnd* parent) : CNVEditorFrame(frame::kTemplate, parent, 0) {
//       AddPage(new CNVFooPage1(this), frame::kPage1Button);
//       AddPage(new CNVFooPage2(this), frame::kPage2Button);
//   }
#pragma once

#include <memory>
#include <vector>

#include "editors/nv_editor_page.h"
#include "ui/base/nv_base_dlg.h"

// Shown after OK when a table file could not be written, followed by the
// files' paths (each once); the editor stays open.
inline constexpr const char* kTableSaveFailed =
    "次のファイルを保存できませんでした。\n保存先のフォルダーを確認してください。";

class CNVEditorFrame : public NVBaseDlg {
public:
    CNVEditorFrame(UINT templateId, CWnd* parent, int initialPage);
    ~CNVEditorFrame() override;

    int PageCount() const { return int(m_pages.size()); }
    CNVEditorPage* GetPage(int index) const;

    // Shows page n, hides the others, stores n as the page shown.
    virtual void ShowPage(int n);
    // A click on a radio button: the frame's save exchange reads the page
    // index, then ShowPage.
    void OnUpdateView() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The page shown: the index of the checked radio button.
    int m_nPage;

protected:
    // Takes the page (radio order); its radio button shows it.
    void AddPage(CNVEditorPage* page, int radioId);
    // Called after ShowPage has shown page n.
    virtual void OnPageShown(int) {}
    // Called in OnInitDialog before the pages are created.
    virtual void BeforeCreatePages() {}

private:
    std::vector<std::unique_ptr<CNVEditorPage>> m_pages;
    int m_nFirstRadioId = 0;
};
