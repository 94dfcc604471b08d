// The host's stand-in for the module's windows when it runs without one:
// messages go to stderr, the set folder manager is never offered, and the
// "main dialog" calculates as the dialog does and hands the document to the
// caller while it lives.
#pragma once

#include <functional>
#include <ostream>

#include "ui/core/hikaku_controller.h"

class HeadlessFrontEnd : public CNVHikakuFrontEnd {
public:
    HeadlessFrontEnd(std::ostream& messages, std::function<void(CNVMoneyWork&)> onCalculated)
        : m_messages(messages), m_onCalculated(std::move(onCalculated)) {}

    void ShowExclamation(const std::string& text) override { m_messages << text << "\n"; }
    BOOL SelectTankaFolder(CNVMoneyWork&) override { return FALSE; }
    void RunMainDialog(CNVMoneyWork& doc) override {
        doc.m_nSortMode = kSortPileCostAscending;  // as after every calculation
        doc.CalculateAll();
        if (m_onCalculated) m_onCalculated(doc);
    }

private:
    std::ostream& m_messages;
    std::function<void(CNVMoneyWork&)> m_onCalculated;
};
