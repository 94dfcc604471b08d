// The conditions wizard on a document of its own: piles of one kind, the
// recording seams, and helpers that drive the wizard as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/money_work.h"
#include "gui/gui_test_util.h"
#include "platform/gui/controls.h"
#include "platform/gui/recording_seams.h"
#include "ui/my_property_sheet.h"

namespace wizard_test {

class WizardTest : public ::testing::Test {
protected:
    platform::gui::RecordingSeams seams;
    CNVMoneyWork doc;
    std::vector<std::unique_ptr<CNVPileData>> piles;

    ~WizardTest() override { doc.m_PileArray.clear(); }

    CNVPileData& AddPile(double length, double headDepth) {
        piles.push_back(std::make_unique<CNVPileData>());
        CNVPileData& p = *piles.back();
        p.m_dLength = length;
        p.m_dHeadDepth = headDepth;
        doc.m_PileArray.push_back(&p);
        return p;
    }
    // Layer i in all six methods.
    void SetLayer(int i, double depth, int code) {
        for (CNVSekisan* m : std::initializer_list<CNVSekisan*>{&doc.m_Kani, &doc.m_Boring, &doc.m_Down, &doc.m_BH,
                                                                &doc.m_MDown, &doc.m_Sinso}) {
            m->SetLayerDepth(i, depth);
            m->SetSoilKind(i, code);
        }
    }
    void SetKinds(int pileKind, int sekisanKind) {
        doc.m_PileArray.m_nPileKind = pileKind;
        doc.m_nSekisanKind = sekisanKind;
    }
    // Runs the wizard with the script; the sheet is handed to the script.
    INT_PTR Run(const std::function<void(CMyPropertySheet&)>& script) {
        CMyPropertySheet sheet(nullptr, &doc);
        seams.modal->Push(0, [&](CDialog&) { script(sheet); });
        return sheet.DoModal();
    }
};

inline QWidget* W(const CWnd& wnd, int id) { return gui_test::Control(wnd, id); }

inline void Next(CMyPropertySheet& s) { gui_test::Click(W(s, ID_WIZNEXT)); }
inline void Back(CMyPropertySheet& s) { gui_test::Click(W(s, ID_WIZBACK)); }
inline void Finish(CMyPropertySheet& s) { gui_test::Click(W(s, ID_WIZFINISH)); }
inline void Close(CMyPropertySheet& s) { s.GetSafeHwnd()->close(); }

// The wizard buttons the user can press: "B" back, "N" next, "F" finish.
inline std::string Buttons(const CMyPropertySheet& s) {
    std::string r;
    auto usable = [&](int id) {
        CWnd* w = s.GetDlgItem(id);
        return w && w->IsWindowVisible() && w->IsWindowEnabled();
    };
    if (usable(ID_WIZBACK)) r += "B";
    if (usable(ID_WIZNEXT)) r += "N";
    if (usable(ID_WIZFINISH)) r += "F";
    return r;
}

inline UINT ActiveTemplate(const CMyPropertySheet& s) {
    return s.GetActivePage() ? s.GetActivePage()->GetTemplateID() : 0;
}

// Replaces an edit's text as typed and leaves the field with Tab, which
// commits the value.
inline void TypeEdit(const CWnd& page, int id, const std::string& text) {
    auto* w = qobject_cast<QLineEdit*>(W(page, id));
    if (!gui_test::Present(w, "TypeEdit")) return;
    gui_test::Focus(w);
    w->selectAll();
    if (text.empty())
        gui_test::Key(w, Qt::Key_Delete);
    else
        gui_test::Type(w, text);
    gui_test::Key(w, Qt::Key_Tab);
}

// Presses Next until the page with the template is active; false when the
// wizard stops on the way.
inline bool GoTo(CMyPropertySheet& s, UINT templateId) {
    for (int i = 0; i < 8 && ActiveTemplate(s) != templateId; ++i) {
        UINT before = ActiveTemplate(s);
        Next(s);
        if (ActiveTemplate(s) == before) return false;
    }
    return ActiveTemplate(s) == templateId;
}

// Picks an item of a drop-down list as the user does.
inline void Choose(const CWnd& page, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(W(page, id));
    if (!gui_test::Present(combo, "Choose")) return;
    gui_test::Focus(combo);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCoreApplication::processEvents();
}

inline bool Enabled(const CWnd& page, int id) {
    CWnd* w = page.GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

inline void RenderPage(CMyPropertySheet& s, const std::string& name) { gui_test::Render(s.GetSafeHwnd(), name); }

}  // namespace wizard_test
