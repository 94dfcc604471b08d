#include "ui/base/nv_dialog_common.h"

#include "data/module_path.h"
#include "platform/gui/seams.h"

namespace nv {

std::string HelpFilePath() { return CNVModulePath().MakeDataPath("T_Norvek.hlp"); }

void ShowContextHelp(UINT templateId) {
    platform::gui::Desktop().ShowHelp(HelpFilePath(), kHelpContextBase + templateId);
}

std::string CutToBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t n = maxBytes;
    // Back to the start of the character that would be cut.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

}  // namespace nv
