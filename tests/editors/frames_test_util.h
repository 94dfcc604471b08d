// Every frame of the table editors (the unit-price editor and the five
// productivity editors), each made on a fresh table set and handed to the
// caller, which opens it.
#pragma once

#include <functional>

#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_sinso_dlg.h"
#include "editors/tanka_hensyu_dlg.h"

namespace editor_frames {

inline void ForEach(const std::function<void(CNVEditorFrame&)>& open) {
    {
        CNVTankaHensyuDlg tanka(0, nullptr);
        open(tanka);
    }
    {
        CNVMBoringBugaDlg mboring(nullptr);
        open(mboring);
    }
    {
        CNVDownBugaDlg down(0, nullptr);
        open(down);
    }
    {
        CNVMDownBugaDlg mdown(0, nullptr);
        open(mdown);
    }
    {
        CNVSinsoBugaDlg sinso(0, nullptr);
        open(sinso);
    }
    {
        CNVBHBugaDlg bh(0, nullptr);
        open(bh);
    }
}

}  // namespace editor_frames
