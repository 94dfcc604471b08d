#include "data/tanka_hkou14.h"

#include "platform/core/rounding.h"

namespace {

const int kGrades[CNVTankaHKou14::kGradeCount] = {400, 490, 520, 570};

struct SizeRow {
    std::int32_t h, b;
    double t1, t2;
    std::int32_t price;
};

// clang-format off
// Built-in size rows 0-10, H x B x t1 x t2 (mm), yen per t; rows 11-49 are empty.
const SizeRow kDefaultRows[] = {
    /*  0 */ {100, 100,  6.0,  8.0, 132000},
    /*  1 */ {125, 125,  6.5,  9.0, 130000},
    /*  2 */ {150, 150,  7.0, 10.0, 130000},
    /*  3 */ {175, 175,  7.5, 11.0, 130000},
    /*  4 */ {200, 200,  8.0, 12.0, 130000},
    /*  5 */ {250, 250,  9.0, 14.0, 130000},
    /*  6 */ {300, 300, 10.0, 15.0, 130000},
    /*  7 */ {350, 350, 12.0, 19.0, 132000},
    /*  8 */ {400, 400, 13.0, 21.0, 135000},
    /*  9 */ {500, 500, 20.0, 25.0, 150000},
    /* 10 */ {500, 500, 25.0, 25.0, 150000},
};
// Grade extras for 400, 490, 520, 570, yen per t.
const std::int32_t kDefaultGradeExtra[CNVTankaHKou14::kGradeCount] = {3500, 12000, -1, -1};
// clang-format on

}  // namespace

CNVTankaHKou14::CNVTankaHKou14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaHKou14::~CNVTankaHKou14() { Save(); }

int CNVTankaHKou14::GetTanka(int grade, int H, int B, double t1, double t2) {
    m_nGrade = grade;
    m_nH = H;
    m_nB = B;
    m_dT1 = t1;
    m_dT2 = t2;
    return CalcTanka();
}

int CNVTankaHKou14::CalcTanka() {
    const int row = FindSize(m_nH, m_nB, m_dT1, m_dT2);
    const int grade = GetGradeIndex(m_nGrade);
    if (row == m_cNoIndex || grade == m_cNoIndex) return m_nNoData;
    const int price = m_nPrice[row];
    const int extra = m_nGradeExtra[grade];
    if (price == m_nNoData || extra == m_nNoData) return m_nNoData;
    return SumOr(price, extra, m_nNoData);
}

int CNVTankaHKou14::FindSize(int H, int B, double t1, double t2) const {
    // H and B are whole millimetres already; the thicknesses are cut to 0.1 mm
    // the decimal way, so that a typed 12.7 finds a row holding 12.7.
    const double t1Cut = RoundDown(t1, 0.1);
    const double t2Cut = RoundDown(t2, 0.1);
    for (int r = 0; r < kRowCount; ++r)
        if (m_nSizeH[r] == H && m_nSizeB[r] == B && m_dSizeT1[r] == t1Cut && m_dSizeT2[r] == t2Cut) return r;
    return m_cNoIndex;
}

int CNVTankaHKou14::GetGradeIndex(int grade) const {
    for (int g = 0; g < kGradeCount; ++g)
        if (kGrades[g] == grade) return g;
    return m_cNoIndex;
}

int CNVTankaHKou14::GetGrade(int index) { return TankaIndexIn(index, kGradeCount) ? kGrades[index] : 0; }

void CNVTankaHKou14::SetDefaults() {
    for (int r = 0; r < kRowCount; ++r) {
        m_nPrice[r] = m_nNoData2;
        m_nSizeH[r] = m_nNoData2;
        m_nSizeB[r] = m_nNoData2;
        m_dSizeT1[r] = double(m_nNoData3);
        m_dSizeT2[r] = double(m_nNoData3);
    }
    int r = 0;
    for (const SizeRow& row : kDefaultRows) {
        m_nSizeH[r] = row.h;
        m_nSizeB[r] = row.b;
        m_dSizeT1[r] = row.t1;
        m_dSizeT2[r] = row.t2;
        m_nPrice[r] = row.price;
        ++r;
    }
    for (int g = 0; g < kGradeCount; ++g) m_nGradeExtra[g] = kDefaultGradeExtra[g];
}

void CNVTankaHKou14::Layout(platform::RecordIO& io) {
    io.I32(m_nPrice, kRowCount);
    io.I32(m_nSizeH, kRowCount);
    io.I32(m_nSizeB, kRowCount);
    io.F64(m_dSizeT1, kRowCount);
    io.F64(m_dSizeT2, kRowCount);
    io.I32(m_nGradeExtra, kGradeCount);
}
