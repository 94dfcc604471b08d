// Excavation and earth-retaining productivity of the ministry's
// deep-foundation method ("SKussaku14.bgk" in the data folder, 1376 bytes):
// machines and crews by excavation method, soil coefficients, excavation days
// per metre, in-pile scaffolding area and the sundries rate. A table built
// for a query also works out the days of one pile and what follows from them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/data_file.h"

class CNVSKussakuBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "SKussaku14.bgk";
    static constexpr int kRecordSize = 1376;

    // Excavation methods of a query.
    static constexpr int kMethodA = 0;  // manual excavation, machine removal
    static constexpr int kMethodB = 1;
    static constexpr int kMethodC = 2;

    // The soil group of a soil-coefficient query (a type of its own, so that
    // it never passes for the writable flag).
    struct SoilGroup {
        int group;
    };

    // The record only (editors, the scaffold line).
    explicit CNVSKussakuBuga(BOOL writable);
    // Read-only: the working days of one pile of the given method, diameter
    // (mm) and depth (m) with the given soil factor.
    CNVSKussakuBuga(double soilFactor, double depth, int method, double diameter, int soilGroup);
    // Read-only: the soil coefficient of one soil group (GetSoilFactor).
    explicit CNVSKussakuBuga(SoilGroup soilGroup);
    // The two queries over the values of `record` (no file is read).
    CNVSKussakuBuga(const CNVSKussakuBuga& record, double soilFactor, double depth, int method, double diameter,
                    int soilGroup);
    CNVSKussakuBuga(const CNVSKussakuBuga& record, SoilGroup soilGroup);
    ~CNVSKussakuBuga() override { Save(); }

    BOOL Load();
    BOOL Save() { return Write(); }

    // m_dPileDays := days per metre x soil factor x depth, to 0.0001;
    // m_dNoValue when the days or the soil factor do not apply.
    void CalcPileDays();
    // Excavation days per metre for a method, diameter and depth: the deepest
    // column beyond the last depth class; m_dNoValue for a diameter without
    // class, a method outside A-C or a depth that is not a number.
    double GetDaysPerMeter(int method, double diameter, double depth) const;
    // 0.0 for soil group 6 (no excavation), else the coefficient of the
    // group; m_dNoValue for a group without coefficient.
    double GetSoilFactor() const;

    // 1 when the query's method uses the machine, 0 when not; m_nNoCount
    // when the method is none.
    int UsesClamshell() const { return Uses(0); }
    int UsesCrane() const { return Uses(1); }
    int UsesDerrick() const { return Uses(2); }
    int UsesBackhoe() const { return Uses(3); }

    // Person-days per pile of each crew row; m_dNoValue when not applicable.
    double GetForemanQty() const { return PersonDays(0); }
    double GetTunnelWorkerQty() const { return PersonDays(1); }
    double GetSpecialWorkerQty() const { return PersonDays(2); }
    double GetOrdinaryWorkerQty() const { return PersonDays(3); }
    // Machine-days per pile of each machine row; m_dNoValue when the machine
    // is not used or nothing applies.
    double GetClamshellDays() const { return MachineDays(0); }
    double GetCraneDays() const { return MachineDays(1); }
    double GetDerrickDays() const { return MachineDays(2); }
    double GetBackhoeDays() const { return MachineDays(3); }

    double GetMiscRate() const { return m_dMiscRate; }

    // Classes (-1 when none), diameters in mm, depths in m.
    // Method class of the crews: 0 A 1500-4000, 1 B 2500-7500, 2 C 1500-2500,
    // 3 C over 2500 to 4500.
    int GetMethodClass(double diameter, int method) const;
    int DiameterClassA(double D) const;   // 1500-2000, then per 500 to 4000
    int DiameterClassB(double D) const;   // 2500-3000, then per 500 to 7500
    int DiameterClassC(double D) const;   // 1500-2500, then per 500 to 4500
    int DepthClassA(double depth) const;  // per 5 m to 20 m
    int DepthClassB(double depth) const;  // per 5 m to 40 m
    int DepthClassC(double depth) const { return DepthClassB(depth); }
    // Scaffold class: 1500-2000, then per 500 to 7500 (classes 0-11).
    int GetDiameterClass(double diameter) const;
    // Soil groups 1-2 (soils) 0, 3-5 (rocks and boulders) 1.
    int SoilFactorIndex(int group) const;

    // The query.
    int m_nMethod = -1;
    double m_dDiameter = -1.0;
    double m_dPileDays = -1.0;
    double m_dDepth = -1.0;
    double m_dSoilFactor = -1.0;
    int m_nSoilGroup = -1;

    // The record, in file order.
    std::int32_t m_nMachineUse[4][3];  // [clamshell, crane, derrick, backhoe][method A-C]
    std::int32_t m_nMachineCount[4];
    std::int32_t m_nCrew[4][4];  // [foreman, tunnel, special, ordinary worker][method class]
    double m_dSoilCoef[2];       // soils, rocks and boulders
    double m_dDaysA[5][4];       // [diameter class][depth class], -1.0 not applicable
    double m_dDaysB[10][8];
    double m_dDaysC[5][8];
    double m_dScaffoldArea[12];
    double m_dMiscRate;  // fraction
    double m_dReserved;  // kept as stored; read by nothing

    int m_nNoCount = -1;

    static constexpr std::size_t kOffMachineUse = 0;
    static constexpr std::size_t kOffMachineCount = 48;
    static constexpr std::size_t kOffCrew = 64;
    static constexpr std::size_t kOffSoilCoef = 128;
    static constexpr std::size_t kOffDaysA = 144;
    static constexpr std::size_t kOffDaysB = 304;
    static constexpr std::size_t kOffDaysC = 944;
    static constexpr std::size_t kOffScaffoldArea = 1264;
    static constexpr std::size_t kOffMiscRate = 1360;
    static constexpr std::size_t kOffReserved = 1368;

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;

private:
    int Uses(int row) const;
    double PersonDays(int row) const;
    double MachineDays(int row) const;
};

static_assert(CNVSKussakuBuga::kOffMachineCount ==
              CNVSKussakuBuga::kOffMachineUse + sizeof(CNVSKussakuBuga::m_nMachineUse));
static_assert(CNVSKussakuBuga::kOffCrew ==
              CNVSKussakuBuga::kOffMachineCount + sizeof(CNVSKussakuBuga::m_nMachineCount));
static_assert(CNVSKussakuBuga::kOffSoilCoef == CNVSKussakuBuga::kOffCrew + sizeof(CNVSKussakuBuga::m_nCrew));
static_assert(CNVSKussakuBuga::kOffDaysA == CNVSKussakuBuga::kOffSoilCoef + sizeof(CNVSKussakuBuga::m_dSoilCoef));
static_assert(CNVSKussakuBuga::kOffDaysB == CNVSKussakuBuga::kOffDaysA + sizeof(CNVSKussakuBuga::m_dDaysA));
static_assert(CNVSKussakuBuga::kOffDaysC == CNVSKussakuBuga::kOffDaysB + sizeof(CNVSKussakuBuga::m_dDaysB));
static_assert(CNVSKussakuBuga::kOffScaffoldArea == CNVSKussakuBuga::kOffDaysC + sizeof(CNVSKussakuBuga::m_dDaysC));
static_assert(CNVSKussakuBuga::kOffMiscRate ==
              CNVSKussakuBuga::kOffScaffoldArea + sizeof(CNVSKussakuBuga::m_dScaffoldArea));
static_assert(CNVSKussakuBuga::kRecordSize == CNVSKussakuBuga::kOffReserved + 8);
