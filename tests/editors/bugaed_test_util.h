// Helpers of the productivity editor tests: a page's controls, typing into
// cells and edits as the user does, and the bytes of a table file.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "editors/nv_editor_frame.h"
#include "gui/gui_test_util.h"
#include "platform/gui/grid_widget.h"
#include "data/numbers.h"
#include "platform/gui/recording_seams.h"

namespace bugaed_test {

using platform::gui::RecordingSeams;

using platform::gui::GridWidget;

inline GridWidget* GridOf(const CWnd& dialog, int id) {
    return dynamic_cast<GridWidget*>(gui_test::Control(dialog, id));
}

inline std::string CellText(const CWnd& dialog, int id, long col, long row) {
    GridWidget* g = GridOf(dialog, id);
    auto* cell = g ? g->At(col, row) : nullptr;
    return cell ? cell->text.toStdString() : "<none>";
}

// Shows page n of the frame by a click on its radio button and answers it.
inline CNVEditorPage& ShowPage(CDialog& frame, int radioId, int n) {
    gui_test::Click(gui_test::Control(frame, radioId));
    return *static_cast<CNVEditorFrame&>(frame).GetPage(n);
}

// Types a value into a cell, then moves to another cell (LeaveCell).
inline void TypeAndLeave(const CWnd& page, int id, long col, long row, const std::string& text, long toCol,
                         long toRow) {
    GridWidget* g = GridOf(page, id);
    gui_test::TypeInCell(g, col, row, text);
    gui_test::ClickCell(g, toCol, toRow);
}

// Empties a cell as the user does (Delete on the cell).
inline void EmptyCell(const CWnd& page, int id, long col, long row) {
    GridWidget* g = GridOf(page, id);
    gui_test::ClickCell(g, col, row);
    gui_test::Key(g, Qt::Key_Delete);
}

// Replaces an edit's text and commits it by leaving the field (Tab; Enter
// would also press the frame's default button).
inline void TypeInEdit(const CWnd& page, int id, const std::string& text) {
    auto* e = qobject_cast<QLineEdit*>(gui_test::Control(page, id));
    if (!gui_test::Present(e, "TypeInEdit")) return;
    gui_test::Focus(e);
    e->selectAll();
    gui_test::Type(e, text);
    gui_test::Key(e, Qt::Key_Tab);
}

inline std::string EditText(const CWnd& page, int id) {
    auto* e = qobject_cast<QLineEdit*>(gui_test::Control(page, id));
    return e ? e->text().toStdString() : "<none>";
}

inline double DoubleAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    double v = 0.0;
    if (offset + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 8);
    return v;
}

inline std::int32_t IntAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    std::int32_t v = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace bugaed_test
