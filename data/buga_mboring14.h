// Productivity values of the ministry's large-diameter boring-machine method,
// kept as an archive ("MBORING14.BUK" in the data folder): crews, drilling
// days per metre, setup, welding and filling days, loss rates, bit wear.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/core/archive.h"
#include "platform/core/types.h"

class CNVMBoringBuga {
public:
    static constexpr const char* kFileName = "MBORING14.BUK";
    static constexpr const char* kSignature = "TARKO MOR3 BORINGBUGA14";
    static constexpr int kValueCount = 85;
    static constexpr int kFileSize = 1 + 23 + 4 + kValueCount * 8;  // as this table writes it

    // Touches no file; every value is 0.0 until LoadSave(0) or CopyPart(.., 0).
    CNVMBoringBuga() = default;
    virtual ~CNVMBoringBuga() = default;

    // save 0: the defaults, then the file over them when it can be read;
    // always TRUE. save != 0: writes the file whole; FALSE when that fails.
    BOOL LoadSave(int save);
    // Loads the signature, the version and the values in file order, each
    // over its present value; FALSE when the archive ends early.
    bool Serialize(platform::ArchiveReader& ar);
    // Stores this table's signature text, the version 300 and the values.
    void Serialize(platform::ArchiveWriter& ar);
    void SetDefaults();
    // Copies one editor page's values from source: 1 crews, drilling and
    // setup days; 2 welding days, thickness factors, sundries rate; 3 filling
    // days and loss rates; 4 bit wear; 0 all four; any other part nothing.
    void CopyPart(const CNVMBoringBuga& source, int part);

    // Getters answer 0.0 and setters do nothing for an index out of range.
    double GetCrew(int i) const;
    void SetCrew(int i, double v);
    double GetDrillDays(int i) const;
    double GetSetupDays(int kind, int lenClass) const;
    void SetSetupDays(int kind, int lenClass, double v);
    double GetThicknessFactor(int i) const;
    double GetMiscRate() const { return m_dMiscRate; }
    void SetMiscRate(double v) { m_dMiscRate = v; }
    double GetHBeamFillDays(int row, int lenClass) const;
    void SetMortarLoss(int row, int col, double v);
    double GetHBeamMortarLossRate() const { return m_dHBeamMortarLossRate; }
    void SetHBeamMortarLossRate(double v) { m_dHBeamMortarLossRate = v; }
    double GetMortarLossRate() const { return m_dMortarLossRate; }
    void SetMortarLossRate(double v) { m_dMortarLossRate = v; }
    double GetConcreteLoss() const { return m_dConcreteLossRate; }
    void SetConcreteLoss(double v) { m_dConcreteLossRate = v; }
    double GetBitWearRate(int row, int col) const;
    void SetBitWearRate(int row, int col, double v);

    // Lookups of the estimates (kind: a pile kind of data/pile_kinds.h; sizes
    // in mm, lengths in m). A lookup that finds no class answers 0.0.
    // 0 up to 9 m, 1 up to 18, 2 up to 27, 3 up to 35; -1 above.
    static int LengthClass(double L);
    double LookupSetupDays(int kind, double L) const;
    double LookupFillDays(int kind, double L, double size) const;
    double LookupPipeWeldDays(double D) const;
    double LookupHBeamWeldDays(int H, int B) const;
    double LookupThicknessFactor(double t) const;
    double LookupMortarLoss(int kind, double size) const;
    double LookupBitWearRate(double size, int soilColumn) const;

    std::string m_strSignature;  // as last read, not compared
    int m_nVersion = 0;          // as last read, not compared
    double m_dCrew[4] = {};      // foreman, special, ordinary worker, welder
    double m_dDrillDays[5] = {};
    double m_dSetupDays[3][4] = {};  // [pile kind 0-2][length class]
    double m_dPipeWeldDays[4] = {};
    double m_dHBeamWeldDays[4] = {};
    double m_dThicknessFactor[5] = {};
    double m_dMiscRate = 0.0;             // percent
    double m_dHBeamFillDays[2][4] = {};   // [190-350, 350-510 mm][length class]
    double m_dPipeFillDays[2][4] = {};    // [190-400, 400-510 mm][length class]
    double m_dMortarLoss[2][3] = {};      // [pipe, pipe with H][size class]
    double m_dHBeamMortarLossRate = 0.0;  // fractions
    double m_dMortarLossRate = 0.0;
    double m_dConcreteLossRate = 0.0;
    double m_dBitWearRate[5][5] = {};  // percent, [drill size class][soil column]

    // The values in file order.
    std::array<std::span<double>, 14> Values();
};
