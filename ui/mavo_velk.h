// The module's entry, exported by name: the host creates a CMavoVelk and
// calls one of its two members. The host must have created its
// QApplication before the call (the module's windows live in it).
#pragma once

#include <string>

#include "engine/pile_data.h"

#define MAVO_EXPORT __attribute__((visibility("default")))

class MAVO_EXPORT CMavoVelk {
public:
    CMavoVelk();
    virtual ~CMavoVelk();

    // The comparison dialog without host data: no unit-price set is
    // prepared, no pile handed over, nothing written back.
    void HikakuDlgOpen();
    // The comparison dialog on the host's piles and conditions. The module
    // works on the host's pile objects themselves (computed values and print
    // flags are written into them) and copies the conditions back into the
    // host's record whichever way the dialog was closed.
    void HikakuDlgOpenSI(CNVPileDataArray* piles, SekisanJouken* jouken);

    // TRUE when the last call ended because memory ran out: the user was
    // told, and the host's conditions record was left as it was (a host
    // should then write nothing of the call's results).
    static bool LastCallRanOutOfMemory();
};

// The message of a call that ran out of memory.
inline constexpr const char* kOutOfMemoryText = "メモリが不足したため、積算を中止しました。\n条件は戻されません。";

// A record the host shares with the module; the module itself does not use it.
class MAVO_EXPORT CGraph {
public:
    CGraph();
    virtual ~CGraph();

    std::string m_strText;
    int m_nValue[5];
    std::string m_strText2;
};
