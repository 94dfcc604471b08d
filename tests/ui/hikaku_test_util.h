// Helpers of the main dialog's tests: sample sites, the host's call of the
// module with a script for the main dialog, and grid access.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/examples.h"
#include "common/temp_dir.h"
#include "common/whole_set_host.h"
#include "gui/gui_test_util.h"
#include "host/site_file.h"
#include "platform/gui/controls.h"
#include "platform/gui/recording_seams.h"
#include "ui/hikaku_windows.h"
#include "ui/hikaku_dlg.h"

namespace hikaku_test {

// The sample site `name`; use it as ASSERT_TRUE(LoadExample(name, site)).
inline ::testing::AssertionResult LoadExample(const std::string& name, Site& site) {
    return testing_support::LoadExample(MAVO_EXAMPLES_DIR, name, site);
}

// The sample sites, one per pile kind 0-4.
inline const char* const kExamples[5] = {"single_pipe", "h_section", "pipe_with_h", "double_pipe", "rc_shaft"};

// Ends the conditions wizard as the user does: Next while there is a next
// page, then Finish.
inline void FinishWizard(CDialog& sheet) {
    auto usable = [&](int id) {
        CWnd* w = sheet.GetDlgItem(id);
        return w && w->IsWindowVisible() && w->IsWindowEnabled();
    };
    for (int i = 0; i < 10 && usable(ID_WIZNEXT); ++i) gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
    gui_test::Click(gui_test::Control(sheet, ID_WIZFINISH));
    EXPECT_TRUE(sheet.HasEnded()) << "the wizard did not finish";
}

// The conditions wizard closed with its close box: cancelled.
inline void CloseWizard(CDialog& sheet) { sheet.GetSafeHwnd()->close(); }

// The host's call with data: the conditions wizard is finished (or handled
// by `wizard`), then the main dialog is driven by the script (a dialog that
// the script leaves running ends as Esc would).
inline void RunSite(platform::gui::RecordingSeams& seams, Site& site, const std::function<void(CNVHikakuDlg&)>& script,
                    const std::function<void(CDialog&)>& wizard = FinishWizard,
                    std::unique_ptr<CNVHikakuDlg> dialog = nullptr) {
    CNVHikakuWindows windows(std::move(dialog));
    CNVHikakuDlg* dlg = windows.Dialog();
    seams.modal->Push(0, wizard);
    seams.modal->Push(hikaku::kTemplateId, [dlg, script](CDialog&) { script(*dlg); });
    CNVHikakuController controller(windows);
    controller.OpenSI(&site.array, &site.conditions);
}

#ifdef MAVO_FORMS_DIR
// The print forms of the sources in the test host's data folder.
inline void CopyForms(const testing_support::TestHost& host) {
    for (const auto& e : std::filesystem::directory_iterator(MAVO_FORMS_DIR))
        std::filesystem::copy_file(e.path(), std::filesystem::path(host.DataFolder()) / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}
#endif

inline platform::gui::GridWidget* Grid(CNVHikakuDlg& dlg) { return dlg.m_Grid.Grid(); }

}  // namespace hikaku_test
