#include "ui/core/hikaku_controller.h"

#include <algorithm>
#include <filesystem>

#include "data/data_file.h"
#include "data/module_path.h"
#include "data/tanka_set.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

namespace {

// Creates one folder whose parent exists; TRUE when it is there afterwards,
// made now or by another run a moment before.
bool CreateFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directory(std::filesystem::path(path), ec);
    return !ec && platform::FolderExists(path);
}

// First use: the sets folder is made now, or it holds nothing besides the
// initial set's name (a run that started at the same time has just made it).
bool FirstUse(const std::string& sets, const std::string& initial) {
    std::error_code ec;
    if (std::filesystem::create_directory(std::filesystem::path(sets), ec) && !ec) return true;
    if (ec || !platform::FolderExists(sets)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(sets, ec))
        if (entry.path().string() != initial) return false;
    return !ec;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// A profile value names a set only when it is a folder name without control
// characters (a NUL would cut the name short) and a folder that holds at
// least one table file, inside the sets folder or elsewhere (not an emptied
// set or a folder such as /etc, whose prices would all be the built-in
// ones). The initial set names itself: it is completed before it is used.
bool NamesASet(const std::string& folder, const std::string& initial) {
    if (std::any_of(folder.begin(), folder.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
        return false;
    return platform::FolderExists(folder) && (folder == initial || HoldsTankaFiles(folder));
}

// The value as a message shows it: control characters as "?".
std::string Shown(std::string text) {
    for (char& c : text)
        if (IsControl(static_cast<unsigned char>(c))) c = '?';
    return text;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

}  // namespace

std::string TankaSetsFolder() { return CNVModulePath().m_strDataPath + "/TANKA"; }

std::string TankaMissingMessage(const std::string& folder) {
    return folder + "\nが見つかりません。\nファイルの有無を確認してください。";
}

std::string TankaCannotMakeMessage(const std::string& folder) {
    return folder + "\nを作成できません。\n単価の変更は保存されません。";
}

std::string TankaNotWholeMessage(const std::vector<std::string>& files) {
    return "次の単価ファイルは大きさが正しくないか、通常のファイルではありません。\n"
           "書き換えずに、読める部分のほかは組み込みの単価を使います。" +
           JoinedLines(files);
}

CNVHikakuController::CNVHikakuController(CNVHikakuFrontEnd& frontEnd)
    : m_FrontEnd(frontEnd), m_pDoc(std::make_unique<CNVMoneyWork>()) {}

CNVHikakuController::~CNVHikakuController() = default;

void CNVHikakuController::Open() {
    m_pDoc->ResetWork();
    m_FrontEnd.RunMainDialog(*m_pDoc);
}

void CNVHikakuController::OpenSI(CNVPileDataArray* piles, SekisanJouken* jouken) {
    if (!piles || !jouken) return;
    HandOver(*piles, *jouken);
    m_FrontEnd.RunMainDialog(*m_pDoc);
    CopyBack(*jouken);
}

void CNVHikakuController::HandOver(CNVPileDataArray& piles, SekisanJouken& jouken) {
    m_pDoc->ResetWork();
    m_pDoc->m_strTankaFolder = PrepareTankaFolder();
    if (piles.m_nPileKind == kPileHSection || piles.m_nPileKind == kPileRcShaft) jouken.m_nJointType = 0;
    m_pDoc->SetSekisanJouken(jouken);
    m_pDoc->SetPileArray(piles);
}

void CNVHikakuController::CopyBack(SekisanJouken& jouken) {
    SekisanJouken back = m_pDoc->GetSekisanJouken();
    jouken = back;
}

std::string CNVHikakuController::PrepareTankaFolder() {
    platform::Profile& profile = platform::AppProfile();
    const std::string sets = TankaSetsFolder();
    const std::string initial = sets + "/" + kInitialTankaName;
    std::string current = profile.GetString(kProfileSectionPath, kProfileKeyMavoPath, "");

    // The profile names the initial set only once its nine files are there:
    // a set left incomplete (an interrupted first run, a full disk) is
    // completed first. Only missing files are created; a file that is there
    // is never rewritten (it may be a link to a file that is not ours), and
    // one of the wrong size or kind is reported.
    bool initialPrepared = false;
    auto prepareInitial = [&] {
        initialPrepared = true;
        TankaSetGaps gaps;
        if (!platform::MakeFolders(initial) || (!WriteTankaSet(initial, &gaps) && !gaps.notCreated.empty())) {
            m_FrontEnd.ShowExclamation(TankaCannotMakeMessage(initial));
            return;
        }
        if (!gaps.notWhole.empty()) m_FrontEnd.ShowExclamation(TankaNotWholeMessage(gaps.notWhole));
        profile.WriteString(kProfileSectionPath, kProfileKeyMavoPath, initial);
    };

    // First use: the sets folder and the initial set with the built-in prices.
    if (!platform::FolderExists(initial) && FirstUse(sets, initial) && CreateFolder(initial)) prepareInitial();
    if (current.empty()) current = initial;
    if (NamesASet(current, initial)) {
        if (current != initial)
            profile.WriteString(kProfileSectionPath, kProfileKeyMavoPath, current);
        else if (!initialPrepared)
            prepareInitial();
        return current;
    }

    m_FrontEnd.ShowExclamation(TankaMissingMessage(Shown(current)));
    m_pDoc->m_strTankaFolder = current;
    if (m_FrontEnd.SelectTankaFolder(*m_pDoc)) return m_pDoc->m_strTankaFolder;
    m_FrontEnd.ShowExclamation(kTankaFallbackText);
    // Prepared once in a call: a set that could not be made a moment ago
    // has been reported already.
    if (!initialPrepared) prepareInitial();
    return initial;
}
