#include "ui/core/hikaku_controller.h"

#include <filesystem>

#include "data/data_file.h"
#include "data/module_path.h"
#include "data/tanka_set.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

namespace {

// Creates one folder whose parent exists; false when it was there already or
// cannot be made.
bool CreateFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::create_directory(std::filesystem::path(path), ec) && !ec;
}

}  // namespace

std::string TankaSetsFolder() { return CNVModulePath().m_strDataPath + "/TANKA"; }

std::string TankaMissingMessage(const std::string& folder) {
    return folder + "\nが見つかりません。\nファイルの有無を確認してください。";
}

std::string TankaCannotMakeMessage(const std::string& folder) {
    return folder + "\nを作成できません。\n単価の変更は保存されません。";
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

    // The profile names the initial set only once it is there with its nine
    // files whole: a set left incomplete (an interrupted first run, a full
    // disk) is completed first, the files that are there kept; a profile
    // naming an incomplete set would quietly price with built-in values and
    // lose price edits.
    bool initialPrepared = false;
    auto prepareInitial = [&] {
        initialPrepared = true;
        if (platform::MakeFolders(initial) && (IsWholeTankaSet(initial) || WriteTankaSet(initial)))
            profile.WriteString(kProfileSectionPath, kProfileKeyMavoPath, initial);
        else
            m_FrontEnd.ShowExclamation(TankaCannotMakeMessage(initial));
    };

    // First use: the sets folder and the initial set with the built-in prices.
    if (!platform::FolderExists(initial) && CreateFolder(sets) && CreateFolder(initial)) prepareInitial();
    if (current.empty()) current = initial;
    if (platform::FolderExists(current)) {
        if (current != initial)
            profile.WriteString(kProfileSectionPath, kProfileKeyMavoPath, current);
        else if (!initialPrepared)
            prepareInitial();
        return current;
    }

    m_FrontEnd.ShowExclamation(TankaMissingMessage(current));
    m_pDoc->m_strTankaFolder = current;
    if (m_FrontEnd.SelectTankaFolder(*m_pDoc)) return m_pDoc->m_strTankaFolder;
    m_FrontEnd.ShowExclamation(kTankaFallbackText);
    prepareInitial();
    return initial;
}
