// Productivity values of the construction-machinery association's
// down-the-hole-hammer method ("MDown14.bgk" in the data folder, an 880-byte
// record of doubles): crews, soil factors, wall-thickness factors, days per
// pile of steel pipes and H-sections, loss rates and the sundries rate.
#pragma once

#include <cstddef>

#include "data/data_file.h"

class CNVMDownBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "MDown14.bgk";
    static constexpr int kRecordSize = 880;

    // Table mode of the working-days lookup.
    enum class Mode : signed char {
        Pipe = 0,    // days of m_dPipeDays with the thickness factor
        HSteel = 1,  // days of m_dHSteelDays, factor 1.0
    };

    // Read-only table for the working days in one mode (a mode outside the
    // two counts as none).
    explicit CNVMDownBuga(Mode mode);
    // The same over the values of `record` (no file is read).
    CNVMDownBuga(const CNVMDownBuga& record, Mode mode);
    // The record only (crews, rates, editors); the mode is none. A number is
    // never a mode: a mode must be named, so a lookup cannot open the table
    // writable by mistake.
    explicit CNVMDownBuga(BOOL writable);
    CNVMDownBuga(signed char) = delete;
    CNVMDownBuga(char) = delete;
    CNVMDownBuga(unsigned char) = delete;
    ~CNVMDownBuga() override { Save(); }

    BOOL Load();
    BOOL Save() { return Write(); }

    // Foreman, special worker, steeplejack, ordinary worker, welder.
    double GetCrew1() const { return m_dCrew[0]; }
    double GetCrew2() const { return m_dCrew[1]; }
    double GetCrew3() const { return m_dCrew[2]; }
    double GetCrew4() const { return m_dCrew[3]; }
    double GetCrew5() const { return m_dCrew[4]; }

    // Working days per pile: soil rate x thickness factor x days of the
    // diameter and pile-length class (the longest classes when beyondLimit);
    // m_dNoValue when any of them does not apply or the mode is none.
    double CalcDrillTime(double size, double thickness, double netLength, double pileLength, double requiredDepth,
                         const double layerBottom[10], const int soilCode[10], signed char beyondLimit,
                         double layerTableBottom) const;
    // Soil factor of the layers down to requiredDepth weighted by thickness,
    // over the net length; m_dNoValue when a layer's soil has no factor or
    // the net length is 0.
    double AverageSoilRate(double netLength, double requiredDepth, const double layerBottom[10],
                           const int soilCode[10]) const;

    // Classes (m_cNoIndex when none): pile length 0 up to 12 m, 1 up to 24,
    // 2 up to 30; LengthClass5 in 5 m steps up to 30 m; wall thickness 0 from
    // 0.1 to under 13 mm ... 6 from 36 mm; diameter 0 from 510 to 570 mm ...
    // 5 up to 1000 mm.
    signed char LengthClass(double L) const;
    signed char LengthClass5(double L) const;
    signed char ThicknessClass(double t) const;
    signed char DiameterClass(double d) const;
    signed char DiameterClass2(double d) const { return DiameterClass(d); }
    // Association soil class 1-8 to its column of m_dSoilFactor.
    signed char SoilColumn(signed char soilClass) const;

    signed char m_cMode = -1;
    signed char m_cNoClass = -1;

    // The record, in file order.
    double m_dCrew[5];
    double m_dSoilFactor[8];
    double m_dThicknessFactor[7][3];  // [thickness class][LengthClass]
    double m_dPipeDays[6][6];         // [diameter class][LengthClass5]
    double m_dHSteelDays[6][6];
    double m_dMortarLoss;
    double m_dConcreteLoss;
    double m_dReserved;  // kept as stored; read by nothing
    double m_dMiscRate;  // fraction

    static constexpr std::size_t kOffCrew = 0;
    static constexpr std::size_t kOffSoilFactor = 40;
    static constexpr std::size_t kOffThicknessFactor = 104;
    static constexpr std::size_t kOffPipeDays = 272;
    static constexpr std::size_t kOffHSteelDays = 560;
    static constexpr std::size_t kOffMortarLoss = 848;
    static constexpr std::size_t kOffConcreteLoss = 856;
    static constexpr std::size_t kOffReserved = 864;
    static constexpr std::size_t kOffMiscRate = 872;

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};

static_assert(CNVMDownBuga::kOffSoilFactor == CNVMDownBuga::kOffCrew + sizeof(CNVMDownBuga::m_dCrew));
static_assert(CNVMDownBuga::kOffThicknessFactor == CNVMDownBuga::kOffSoilFactor + sizeof(CNVMDownBuga::m_dSoilFactor));
static_assert(CNVMDownBuga::kOffPipeDays ==
              CNVMDownBuga::kOffThicknessFactor + sizeof(CNVMDownBuga::m_dThicknessFactor));
static_assert(CNVMDownBuga::kOffHSteelDays == CNVMDownBuga::kOffPipeDays + sizeof(CNVMDownBuga::m_dPipeDays));
static_assert(CNVMDownBuga::kOffMortarLoss == CNVMDownBuga::kOffHSteelDays + sizeof(CNVMDownBuga::m_dHSteelDays));
static_assert(CNVMDownBuga::kRecordSize == CNVMDownBuga::kOffMiscRate + 8);
