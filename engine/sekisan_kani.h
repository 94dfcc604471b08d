// The simple estimate: pile material, drilling per soil layer, temporary
// works, welding of the site joints and filling of the hole, priced straight
// from the unit-price set.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanKani : public CNVSekisanKoukan {
public:
    CNVSekisanKani();
    ~CNVSekisanKani() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();
    // Total weld length of the pile's site joints (m), m_dNoWeldLength when
    // it cannot be computed.
    double GetWeldLength() const;

    void AddDrillingLines();
    void AddDrillingLine(double top, double bottom, int code);
    void AddTemporaryLine();
    void AddWeldingLine();
    void AddFillingLine();

    int m_nJointCount;
    int m_nKasetsuCost;  // temporary works (yen per pile), m_nNoPrice when not entered
    double m_dNoWeldLength;
    int m_nJointType = 0;

protected:
    void InitDefaults();
};
