/*
 * Opens help, reporting failure in a message box, and trims text to a byte limit. Both help entry
 * points share one routine and differ in the opener they pass.
 */
#include "ui/base/nv_dialog_common.h"

#include "data/module_path.h"
#include "platform/core/files.h"
#include "platform/gui/seams.h"

namespace nv {

std::string HelpFilePath() { return CNVModulePath().MakeDataPath("T_Norvek.hlp"); }

std::string HelpMissingMessage(const std::string& path) { return "ヘルプファイルが見つかりません。\n" + path; }

std::string HelpNotOpenedMessage(const std::string& path) {
    return "ヘルプファイルを開くアプリケーションがありません。\n" + path;
}

namespace {

// Opens the help file with open(); says why when it cannot.
template <class Open>
void OpenHelp(const std::string& path, Open open) {
    if (!platform::FileExists(path)) {
        AfxMessageBox(HelpMissingMessage(path), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The opener runs only after the existence check, so one failed call shows one message.
    if (!open()) AfxMessageBox(HelpNotOpenedMessage(path), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void ShowContextHelp(UINT templateId) {
    const std::string path = HelpFilePath();
    OpenHelp(path, [&] { return platform::gui::Desktop().ShowHelp(path, kHelpContextBase + templateId); });
}

void ShowHelpFile(const std::string& path) {
    OpenHelp(path, [&] { return platform::gui::Desktop().OpenFile(path); });
}

std::string CutToBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than maxBytes here, so text[n] exists and is the first byte dropped. For
    // "概算" and 4 bytes, n steps from 4 to 3, leaving "概".
    std::size_t n = maxBytes;
    // Back to the start of the character that would be cut.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

}  // namespace nv
