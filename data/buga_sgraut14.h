// Grout injection per 10 m3 of the ministry's deep-foundation method
// ("SGraut14.bgk" in the data folder, five doubles).
#pragma once

#include <cstddef>

#include "data/data_file.h"

class CNVSGrautBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "SGraut14.bgk";
    static constexpr int kRecordSize = 40;

    explicit CNVSGrautBuga(BOOL writable) : CNVBugaFile(writable) {
        m_strPath = MakeBugaPath(kFileName);
        Load();
    }
    ~CNVSGrautBuga() override { Save(); }

    BOOL Load() {
        m_nSize = kRecordSize;
        SetDefaults();
        return Read();
    }
    BOOL Save() { return Write(); }

    // The record, per m_dUnitVolume of grout.
    double m_dForeman;         // persons
    double m_dSpecialWorker;   // persons
    double m_dOrdinaryWorker;  // persons
    double m_dMiscRate;        // percent
    double m_dMortar;          // m3

    double m_dUnitVolume = 10.0;  // m3, the volume the record refers to

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
