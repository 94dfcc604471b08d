// Assembly and dismantling of the simple derrick per pile, by diameter class,
// of the ministry's deep-foundation method ("SKumitate14.bgk" in the data
// folder, 6 x 3 doubles).
#pragma once

#include "data/data_file.h"

class CNVSKumitateBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "SKumitate14.bgk";
    static constexpr int kRecordSize = 144;

    explicit CNVSKumitateBuga(BOOL writable) : CNVBugaFile(writable) {
        m_strPath = MakeBugaPath(kFileName);
        Load();
    }
    ~CNVSKumitateBuga() override { Save(); }

    BOOL Load() {
        m_nSize = kRecordSize;
        SetDefaults();
        return Read();
    }
    BOOL Save() { return Write(); }

    // The values of a diameter (mm); m_dNoValue when it has no class.
    double GetForeman(double diameter) const { return Value(0, diameter); }
    double GetSteeplejack(double diameter) const { return Value(1, diameter); }
    double GetSpecialWorker(double diameter) const { return Value(2, diameter); }
    double GetOrdinaryWorker(double diameter) const { return Value(3, diameter); }
    double GetTruckCraneDays(double diameter) const { return Value(4, diameter); }
    double GetMiscRate(double diameter) const { return Value(5, diameter); }  // percent

    // 0 from 1400 to under 2500 mm, 1 under 3000, 2 up to 4500; -1 otherwise.
    int GetDiameterClass(double diameter) const;

    // The record: rows foreman, steeplejack, special worker, ordinary worker
    // (persons per pile), truck crane (days per pile), sundries rate; columns
    // the diameter classes.
    double m_dValue[6][3];

    double m_dNoDiameter = -1.0;

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;

private:
    double Value(int row, double diameter) const;
};
