// The work-unit-price detail sheets of the deep-foundation estimate: the
// excavation and earth retaining of one shaft, the assembly and dismantling
// of the simple derrick, and the grout injection per 10 m^3.
#pragma once

#include "engine/breakdown.h"

class CNVSKussakuBuga;

// Excavation and earth retaining of one shaft ("杭1本").
class CNVSKussakuUtiwake : public CNVUtiwake {
public:
    CNVSKussakuUtiwake(int type, double diameter, double drillLength, double netDrillLength,
                       const double layerDepth[10], const int soilKind[10], double noValue, int noPrice,
                       double noQuantity);

    void Reset();
    // Fills the sheet and closes it with its total row.
    void Build();
    // The coefficient of the drilled layers weighted by their thickness;
    // m_dNoFactor when a layer has no soil group or nothing is drilled.
    double CalcSoilFactor();

    int m_nExcavationType;     // 0, 1, 2 (methods A, B, C) or -1
    double m_dDiameter;        // shaft diameter (mm)
    double m_dDrillLength;     // excavation length (m)
    double m_dNetDrillLength;  // excavation depth without the undrilled layers (m)
    double m_dSoilFactor;
    double m_dLayerDepth[10];
    int m_nSoilKind[10];
    double m_dNoFactor;
    double m_dNoValue;

private:
    // The labour row of `labour` for the table's crew-days of crew row 0-3.
    void AddCrewRow(const CNVSKussakuBuga& days, int crewRow, int labour);
    void AddMachineRow(const CNVSKussakuBuga& days, int machineRow, const char* name, const char* spec, int item,
                       const char* remark);
    void AddSundriesRow();
};

// Assembly and dismantling of the simple derrick for one shaft ("杭1本").
class CNVSKumitateUtiwake : public CNVUtiwake {
public:
    CNVSKumitateUtiwake(double diameter, int noPrice, double noQuantity);

    void Build();

    double m_dDiameter;  // shaft diameter (mm)

private:
    void AddSundriesRow();
};

// Grout injection per 10 m^3 ("注入量10m＾3").
class CNVSGrautUtiwake : public CNVUtiwake {
public:
    CNVSGrautUtiwake(int noPrice, double noQuantity);

    void Build();
    // The injection volume the table's values are for (m^3).
    double GetUnitVolume() const;

private:
    void AddSundriesRow();
};
