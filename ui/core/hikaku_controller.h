// The controller behind the module's entry: prepares the unit-price set
// folder, hands the host's piles and conditions to a calculation document,
// runs the main dialog on it and copies the conditions back.
//
// The windows it needs are behind CNVHikakuFrontEnd: the main dialog, the
// message box and the unit-price set folder manager. A host without a window
// gives its own front end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/money_work.h"
#include "platform/core/types.h"

class CNVHikakuFrontEnd {
public:
    virtual ~CNVHikakuFrontEnd() = default;
    // A message box with an exclamation icon and an OK button, owned by the
    // host's main window, with the host application's name as caption.
    virtual void ShowExclamation(const std::string& text) = 0;
    // The unit-price set folder manager, opened because the set in use is
    // missing. Non-zero when the user chose a set with OK; the manager has
    // then written the profile value and the document's m_strTankaFolder.
    virtual BOOL SelectTankaFolder(CNVMoneyWork& doc) = 0;
    // Runs the main comparison dialog modally on the document.
    virtual void RunMainDialog(CNVMoneyWork& doc) = 0;
};

// The message texts of the set preparation.
inline constexpr const char* kTankaFallbackText = "初期単価に設定します。";
inline constexpr const char* kInitialTankaName = "初期単価";

class CNVHikakuController {
public:
    explicit CNVHikakuController(CNVHikakuFrontEnd& frontEnd);
    virtual ~CNVHikakuController();
    CNVHikakuController(const CNVHikakuController&) = delete;
    CNVHikakuController& operator=(const CNVHikakuController&) = delete;

    // The plain call: a reset document and the main dialog, no host data.
    void Open();
    // The call with the host's data; the conditions go back into the host's
    // record whichever way the dialog was closed.
    void OpenSI(CNVPileDataArray* piles, SekisanJouken* jouken);

    // The steps of OpenSI before and after the main dialog.
    void HandOver(CNVPileDataArray& piles, SekisanJouken& jouken);
    void CopyBack(SekisanJouken& jouken);

    // The unit-price set folder to use: on first use the sets folder and the
    // initial set with the built-in prices are created; a missing set is
    // reported and the folder manager offered, else the initial set is used.
    std::string PrepareTankaFolder();

    CNVMoneyWork* Document() { return m_pDoc.get(); }

private:
    CNVHikakuFrontEnd& m_FrontEnd;
    std::unique_ptr<CNVMoneyWork> m_pDoc;
};

// The sets folder of the unit-price sets (data folder + "/TANKA").
std::string TankaSetsFolder();
// The set-missing message for a folder.
std::string TankaMissingMessage(const std::string& folder);
// The message when the initial set cannot be made.
std::string TankaCannotMakeMessage(const std::string& folder);
// The message naming the files of the initial set that are there but not
// whole (left as they are).
std::string TankaNotWholeMessage(const std::vector<std::string>& files);
