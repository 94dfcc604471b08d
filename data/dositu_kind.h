// Soil codes: the names of the general soil codes 0-10 stored per layer, and
// their classes under the BH, the two down-the-hole-hammer and the
// deep-foundation standards.
#pragma once

#include <string>

class CNVDosituKind {
public:
    // The name of a general soil code; "" for a code outside 0-10.
    std::string GetSoilName(int code) const;

    // The class of a general soil code under each standard; 0 for code 0 and
    // for any code outside 1-10.
    int ToBHSoilClass(int code) const;
    int ToDownSoilClass(int code) const;   // ministry's down-the-hole hammer
    int ToMDownSoilClass(int code) const;  // association's down-the-hole hammer
    int ToSinsoSoilClass(int code) const;  // deep-foundation soil group

    // Class names: "(未設定)" for class 0, "" for a class outside the table.
    std::string GetBHSoilName(int soilClass) const;     // classes 0-8
    std::string GetDownSoilName(int soilClass) const;   // classes 0-8
    std::string GetMDownSoilName(int soilClass) const;  // classes 0-9
};
