// Texts shared by the pages of the deep-foundation productivity editor.
#pragma once

#include "platform/gui/dialog_template.h"

namespace buga_templates {

// The note on the excavation methods A, B and C.
inline void SinsoMethodNote(platform::gui::Box& b) {
    b.Text("※A工法：人力掘削・機械排土");
    b.Text("　B工法：機械掘削(人力補助)・機械排土");
    b.Text("　C工法：人力掘削・簡易やぐらによる排土");
}

}  // namespace buga_templates
