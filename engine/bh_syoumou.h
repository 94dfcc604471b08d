// The consumables of one metre drilled in one soil layer under the BH method:
// bit, drill collar, sub-socket, boring rod and bentonite, each with its wear
// per metre and its price, closed by a total row.
#pragma once

#include <string>

#include "engine/breakdown.h"

class CNVBHSyoumou : public CNVUtiwake {
public:
    CNVBHSyoumou(int soilRow, double drillDiameter, double top, double bottom, int noPrice, double noQuantity);

    // Fills the sheet and closes it with its total row ("1m当り").
    void Build();

    int m_nSoilRow;           // soil row 0-7 of the BH table
    double m_dDrillDiameter;  // mm
    double m_dTop;            // top of the drilled part of the layer (m)
    double m_dBottom;         // its bottom (m)

private:
    void AddBitRow();
    void AddCollarRow();
    void AddSocketRow();
    void AddRodRow();
    void AddBentoniteRow();
    // A row of a consumable kind of the BH table, when the soil row uses it.
    void AddWearRow(int kind, const std::string& name, const std::string& spec, int price, int priceNoData);
};
