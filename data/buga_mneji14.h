// Working time of one screw joint, in minutes, by pile diameter, kept as an
// archive ("MNEJITUGITE14.BUK" in the data folder).
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/core/archive.h"
#include "platform/core/types.h"

class CNVMNejiBuga {
public:
    static constexpr const char* kFileName = "MNEJITUGITE14.BUK";
    static constexpr const char* kSignature = "TARKO MOR3 NEJIBUGA14";
    static constexpr int kFileSize = 1 + 21 + 4 + 2 * 8;  // as this table writes it
    static constexpr double kMinutesPerDay = 372.0;

    // Touches no file; both times are 0.0 until LoadSave(0).
    CNVMNejiBuga() = default;
    virtual ~CNVMNejiBuga() = default;

    // save 0: the defaults, then the file over them when it can be read;
    // always TRUE. save != 0: writes the file whole; FALSE when that fails.
    BOOL LoadSave(int save);
    bool Serialize(platform::ArchiveReader& ar);
    void Serialize(platform::ArchiveWriter& ar);
    void SetDefaults();

    // Element i (0 for 170-450 mm, 1 above 450 mm); 0.0 / ignored otherwise.
    double GetTime(int i) const;
    void SetTime(int i, double v);
    // Minutes per joint for a pile diameter d in mm; 0.0 below 170 mm and for
    // a diameter that is not a finite number.
    double GetJointTime(double d) const;
    // GetJointTime in days of 372 working minutes.
    double GetJointDays(double d) const { return GetJointTime(d) / kMinutesPerDay; }

    std::string m_strSignature;  // as last read, not compared
    int m_nVersion = 0;          // as last read, not compared
    double m_dTime[2] = {};

    // The values in file order.
    std::array<std::span<double>, 1> Values() { return {std::span<double>(m_dTime)}; }
};
