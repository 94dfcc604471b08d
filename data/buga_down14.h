// Productivity values of the ministry's down-the-hole-hammer method
// ("Down14.bgk" in the data folder, a 944-byte record of doubles): crews by
// working method, soil factors, days per pile by size and length class,
// wall-thickness factors, loss rates and the sundries rate.
#pragma once

#include <cstddef>

#include "data/data_file.h"

class CNVDownBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "Down14.bgk";
    static constexpr int kRecordSize = 944;
    // Answers of CalcPileDays that are not days.
    static constexpr double kLengthOutOfRange = -999.99;
    static constexpr double kPipeNotInTable = -999.98;

    // Read-only table for the lookups of one working method (0 crane,
    // 1 boring machine) and pile type (0 steel pipe, 1 H-section); a value
    // outside these counts as none.
    CNVDownBuga(signed char method, signed char option);
    // The same over the values of `record` (no file is read).
    CNVDownBuga(const CNVDownBuga& record, signed char method, signed char option);
    // The record only (editors, and lookups that need no method): method and
    // option are none.
    explicit CNVDownBuga(BOOL writable);
    ~CNVDownBuga() override { Save(); }

    BOOL Load();
    BOOL Save() { return Write(); }

    // Crews of the method: foreman, special worker, ordinary worker, welder;
    // m_dNoValue when the method is none.
    double GetCrew1() const { return Crew(0); }
    double GetCrew2() const { return Crew(1); }
    double GetCrew3() const { return Crew(2); }
    double GetCrew4() const { return Crew(3); }

    double GetMortarFillLossRate(double size, signed char kind) const;
    // For 170 <= size <= 580 mm: fillKind 0 the annulus mortar, 1 the
    // filling concrete; m_dNoValue otherwise.
    double GetLossRate(double size, signed char fillKind) const;

    // Classes (m_cNoIndex when none): length 0 up to 12 m, 1 up to 24, 2 up
    // to 30; wall thickness 0 from 0.1 to under 15 mm, 1 under 21, 2 under
    // 27, 3 up to 30, 4 above; pipe and H-section sizes in seven classes
    // from 170 to 580 mm.
    signed char LengthClass(double L) const;
    signed char ThicknessClass(double t) const;
    signed char PipeDiameterClass(double D) const;
    signed char HBeamDiameterClass(double D) const;
    // Soil group of the method (1 cohesive ... 7 boulders) to its column of
    // m_dSoilFactor.
    signed char SoilColumn(signed char group) const;

    // Soil factor of the layers down to requiredDepth weighted by thickness,
    // over the net drilling length; m_dNoValue when a layer's soil has no
    // factor or the net length is 0.
    double AverageSoilRate(double netDrillLength, double requiredDepth, const double layerBottom[10],
                           const int soilCode[10]) const;
    // Construction days per pile: soil rate x thickness factor x days of the
    // size and length class (the length class of the net drilling length, or
    // the longest when beyondLimit). kLengthOutOfRange, kPipeNotInTable, or
    // m_dNoValue when a factor or the H-section size does not apply.
    double CalcPileDays(double size, double thickness, double netDrillLength, double pileLength, double requiredDepth,
                        const double layerBottom[10], const int soilCode[10], BOOL beyondLimit,
                        double layerTableBottom) const;

    signed char m_cMethod = -1;
    signed char m_cOption = -1;
    signed char m_cNoClass = -1;

    // The record, in file order.
    double m_dCrew[4][2];  // [job][method]
    double m_dSoilFactor[7];
    double m_dHBeamDays[7][3][2];  // [size class][length class][method]
    double m_dThicknessFactor[5][3];
    double m_dMortarLossRate;
    double m_dConcreteLossRate;
    double m_dMiscRate;           // fraction
    double m_dPipeDays[7][3][2];  // [diameter class][length class][method]
    double m_dMortarFillLossRate;

    // Offsets of the record's fields.
    static constexpr std::size_t kOffCrew = 0;
    static constexpr std::size_t kOffSoilFactor = 64;
    static constexpr std::size_t kOffHBeamDays = 120;
    static constexpr std::size_t kOffThicknessFactor = 456;
    static constexpr std::size_t kOffMortarLossRate = 576;
    static constexpr std::size_t kOffConcreteLossRate = 584;
    static constexpr std::size_t kOffMiscRate = 592;
    static constexpr std::size_t kOffPipeDays = 600;
    static constexpr std::size_t kOffMortarFillLossRate = 936;

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;

private:
    double Crew(int job) const;
    bool HasMethod() const { return m_cMethod == 0 || m_cMethod == 1; }
};

static_assert(CNVDownBuga::kOffSoilFactor == CNVDownBuga::kOffCrew + sizeof(CNVDownBuga::m_dCrew));
static_assert(CNVDownBuga::kOffHBeamDays == CNVDownBuga::kOffSoilFactor + sizeof(CNVDownBuga::m_dSoilFactor));
static_assert(CNVDownBuga::kOffThicknessFactor == CNVDownBuga::kOffHBeamDays + sizeof(CNVDownBuga::m_dHBeamDays));
static_assert(CNVDownBuga::kOffMortarLossRate ==
              CNVDownBuga::kOffThicknessFactor + sizeof(CNVDownBuga::m_dThicknessFactor));
static_assert(CNVDownBuga::kOffPipeDays == CNVDownBuga::kOffMiscRate + 8);
static_assert(CNVDownBuga::kOffMortarFillLossRate == CNVDownBuga::kOffPipeDays + sizeof(CNVDownBuga::m_dPipeDays));
static_assert(CNVDownBuga::kRecordSize == CNVDownBuga::kOffMortarFillLossRate + 8);
