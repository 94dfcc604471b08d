#include "data/dositu_kind.h"

#include <array>
#include <cstddef>

namespace {

constexpr const char* kUnset = "(未設定)";

constexpr std::array<const char*, 11> kSoilNames = {
    kUnset, "粘性土", "砂質土", "礫質土", "砂礫", "軟岩Ⅰ", "軟岩Ⅱ", "中硬岩", "硬岩", "玉石", "削孔なし",
};

// Classes of the general codes 0-10 under each standard.
constexpr std::array<int, 11> kBHClass = {0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 8};
constexpr std::array<int, 11> kDownClass = {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8};
constexpr std::array<int, 11> kMDownClass = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 11> kSinsoClass = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6};

constexpr std::array<const char*, 9> kBHNames = {
    kUnset, "粘性土", "砂質土", "砂礫･礫質土", "軟岩Ⅰ", "軟岩Ⅱ･中硬岩", "硬岩", "玉石", "削孔なし",
};
constexpr std::array<const char*, 9> kDownNames = {
    kUnset, "粘性土", "砂質土", "砂礫･礫質土", "軟岩Ⅰ･軟岩Ⅱ", "中硬岩", "硬岩", "玉石", "削孔なし",
};
constexpr std::array<const char*, 10> kMDownNames = {
    kUnset, "粘性土", "砂質土", "砂礫･礫質土", "軟岩Ⅰ", "軟岩Ⅱ", "中硬岩", "硬岩", "玉石", "削孔なし",
};

template <std::size_t N>
std::string NameAt(const std::array<const char*, N>& names, int i) {
    if (i < 0 || std::size_t(i) >= N) return {};
    return names[std::size_t(i)];
}

int ClassAt(const std::array<int, 11>& classes, int code) {
    if (code < kSoilNotSet || code > kSoilNoDrill) return 0;
    return classes[std::size_t(code)];
}

}  // namespace

std::string CNVDosituKind::GetSoilName(int code) const { return NameAt(kSoilNames, code); }

int CNVDosituKind::ToBHSoilClass(int code) const { return ClassAt(kBHClass, code); }
int CNVDosituKind::ToDownSoilClass(int code) const { return ClassAt(kDownClass, code); }
int CNVDosituKind::ToMDownSoilClass(int code) const { return ClassAt(kMDownClass, code); }
int CNVDosituKind::ToSinsoSoilClass(int code) const { return ClassAt(kSinsoClass, code); }

std::string CNVDosituKind::GetBHSoilName(int soilClass) const { return NameAt(kBHNames, soilClass); }
std::string CNVDosituKind::GetDownSoilName(int soilClass) const { return NameAt(kDownNames, soilClass); }
std::string CNVDosituKind::GetMDownSoilName(int soilClass) const { return NameAt(kMDownNames, soilClass); }
