/*
 * Prices one steel pile from the drilling time of a productivity table and the machines that its
 * drill diameter calls for. Calculate picks the hammer class and compressors, looks up the days
 * per pile, and then adds labour, filling, material and machine lines before the total. The hammer
 * class also decides the pile driver and the generator, so those lines depend on the earlier
 * selection. Results pass between the steps through member fields, which makes the order in
 * Calculate part of the logic.
 */
#include "engine/sekisan_mdown.h"

#include <string>

#include "data/buga_mdown14.h"
#include "data/tanka_jinken14.h"
#include "engine/dth_lines.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

CNVSekisanMDown::CNVSekisanMDown() { InitDefaults(); }

// This resets the selection and filling fields and drops old breakdown lines; the pile days and
// volumes are not touched and keep their initialisers from the class.
void CNVSekisanMDown::InitDefaults() {
    m_Breakdown.DeleteLines();
    m_cNoIndex = -1;
    m_dNoVolume = -1.0;
    for (int i = 0; i < 2; ++i) {
        m_cCompressorKind[i] = -1;
        m_cCompressorCount[i] = -1;
    }
    m_cHammerClass = -1;
    m_nFilling = 0;
}

// ---------------------------------------------------------------------------
// Driver

void CNVSekisanMDown::Calculate() {
    TableScope tables;  // every table read once for the pile
    // The joint type is taken before PrepareCalculation runs, and this copy chooses between the
    // welder line and the screw pipe lines. CalcPileDays and AddWelderLine read the member itself.
    int jointType = m_nJointType;
    PrepareCalculation();
    // The hammer class must come first: it clears m_bBeyondLimit, which SelectCompressors may then
    // set for CalcPileDays. In the other order the flag would be lost.
    SelectHammerClass();
    SelectCompressors();
    CalcPileDays();
    AddForemanLine();
    AddSpecialWorkerLine();
    AddSteeplejackLine();
    AddOrdinaryWorkerLine();
    // A joint of no known type shows as an unquantified welder line.
    if (jointType != 1) AddWelderLine();
    // The mortar line is added with either filling; the concrete line comes on top of it.
    AddMortarFillLine();
    if (m_nFilling == 1) AddFillConcreteLine();
    AddPileMaterialCost(0);
    if (jointType == 1) AddScrewPipeLines();
    AddPileDriverLine();
    AddCompressorLines();
    AddGeneratorRunLine();
    AddCrawlerCraneLine();
    AddSundriesLine();
    AddTotalLine();
}

// The first class whose upper bound reaches the size wins: 570 is drilled at 610, 571 at 660. The
// lower bound is exclusive, so exactly 510 goes to the base rule, as does an unset size.
void CNVSekisanMDown::ComputeDrillDiameter() {
    static constexpr struct {
        double upTo;
        double drill;
    } kClasses[] = {{570, 610}, {640, 660}, {720, 762}, {800, 850}, {900, 950}, {1000, 1040}};
    double d = m_dEffectiveSize;
    if (d != m_dNoValue && d > 510.0 && d <= 1000.0) {
        for (const auto& c : kClasses) {
            if (d <= c.upTo) {
                m_Pile.m_dDrillDiameter = c.drill;
                m_dDrillDiameter = c.drill;
                return;
            }
        }
    }
    CNVSekisan::ComputeDrillDiameter();
}

// The class follows the drill diameter, not the effective size, so ComputeDrillDiameter must have
// settled it. Each upper bound is a drill diameter of the table above: 762 gives class 0, 850
// class 1, 950 class 2 and 1040 class 3.
void CNVSekisanMDown::SelectHammerClass() {
    m_bBeyondLimit = 0;
    double d = m_dDrillDiameter;
    if (d > 510.0 && d <= 762.0)
        m_cHammerClass = 0;
    else if (d > 762.0 && d <= 850.0)
        m_cHammerClass = 1;
    else if (d > 850.0 && d <= 950.0)
        m_cHammerClass = 2;
    else if (d > 950.0 && d <= 1040.0)
        m_cHammerClass = 3;
    else
        m_cHammerClass = m_cNoIndex;
}

void CNVSekisanMDown::SelectCompressors() {
    // With the limits lifted, a net drilling beyond 30 m takes the table's
    // longest classes; so does a pile longer than 30 m, whose length class
    // the table would not find otherwise.
    double length = m_Pile.m_dLength;
    bool longDrilling = m_dNetDrillLength != m_dNoValue && m_dNetDrillLength > 30.0;
    bool longPile = !IsNull(length) && length > 30.0;
    // The flag is only raised here, never lowered, and relies on SelectHammerClass having cleared
    // it. Exactly 30 m does not count as beyond.
    if (m_bLiftLimits == 1 && (longDrilling || longPile)) m_bBeyondLimit = 1;
    for (int i = 0; i < 2; ++i) {
        m_cCompressorKind[i] = m_cNoIndex;
        m_cCompressorCount[i] = -1;
    }
    // The test goes by effective size although the classes below go by drill diameter. A pile of
    // 510 or less leaves both slots empty, whatever its drill.
    if (!(m_dEffectiveSize > 510.0)) return;
    double d = m_dDrillDiameter;
    signed char first, second;
    // The pairs are counts of the 20 and 35 m3/min machines. The air supply grows with the drill:
    // 610 gets 20 + 70 = 90, 660 gets 60 + 35 = 95, 950 gets 40 + 70 = 110 and 1040 gets 20 + 105
    // = 125 m3/min.
    if (d <= 610.0) {
        first = 1, second = 2;
    } else if (d <= 660.0) {
        first = 3, second = 1;
    } else if (d <= 950.0) {
        first = 2, second = 2;
    } else if (d <= 1040.0) {
        first = 1, second = 3;
    } else {
        return;
    }
    m_cCompressorKind[0] = 3;
    m_cCompressorCount[0] = first;
    m_cCompressorKind[1] = 4;
    m_cCompressorCount[1] = second;
}

void CNVSekisanMDown::CalcPileDays() {
    // The table is set to the pile kind; every kind other than an H-section is looked up as a
    // pipe.
    const CNVMDownBuga table(*ReadTable<CNVMDownBuga>(),
                             m_nPileKind == kPileHSection ? CNVMDownBuga::Mode::HSteel : CNVMDownBuga::Mode::Pipe);
    double days = table.CalcDrillTime(m_dEffectiveSize, m_Pile.m_dOuterThickness, m_dNetDrillLength, m_Pile.m_dLength,
                                      m_dRequiredDepth, m_dLayerDepth, m_nSoilKind,
                                      static_cast<signed char>(m_bBeyondLimit), m_dLayerBottom);
    // The table's days weld the joints of 12 m segments.
    if (m_nJointType == 1 && days != table.m_dNoValue) days = dth_lines::ScrewJointDays(*this, days);
    m_dPileDays = days;
}

// ---------------------------------------------------------------------------
// Cost lines

double CNVSekisanMDown::Crew(int job) {
    // Crew sizes do not depend on the pile, so the table is read without a mode. Job 4, the
    // welder, is served by the default case.
    ReadTable<CNVMDownBuga> table;
    switch (job) {
    case 0: return table->GetCrew1();
    case 1: return table->GetCrew2();
    case 2: return table->GetCrew3();
    case 3: return table->GetCrew4();
    default: return table->GetCrew5();
    }
}

double CNVSekisanMDown::Days(double factor) const { return dth_lines::DayQuantity(*this, factor, m_dPileDays); }

void CNVSekisanMDown::AddForemanLine() { dth_lines::AddLabourLine(*this, CNVTankaJinken14::kForeman, Days(Crew(0))); }

void CNVSekisanMDown::AddSpecialWorkerLine() {
    dth_lines::AddLabourLine(*this, CNVTankaJinken14::kSpecialWorker, Days(Crew(1)));
}

void CNVSekisanMDown::AddSteeplejackLine() {
    dth_lines::AddLabourLine(*this, CNVTankaJinken14::kSteeplejack, Days(Crew(2)));
}

void CNVSekisanMDown::AddOrdinaryWorkerLine() {
    dth_lines::AddLabourLine(*this, CNVTankaJinken14::kOrdinaryWorker, Days(Crew(3)));
}

void CNVSekisanMDown::AddWelderLine() {
    // A joint of no known type has no days.
    m_nJointCount = dth_lines::AddWelderLine(*this, Crew(4), m_nJointType == 0 ? m_dPileDays : -1.0);
}

void CNVSekisanMDown::AddMortarFillLine() {
    ReadTable<CNVMDownBuga> table;
    // The same mortar loss applies to both fillings; m_nFilling is passed on to the volume helper.
    double rate = table->m_dMortarLoss;
    m_dMortarVolume = dth_lines::MortarVolume(*this, m_nFilling, rate, rate == table->m_dNoValue);
    dth_lines::AddFillLine(*this, 0, false, m_dMortarVolume);
}

void CNVSekisanMDown::AddFillConcreteLine() {
    ReadTable<CNVMDownBuga> table;
    double rate = table->m_dConcreteLoss;
    m_dConcreteVolume = dth_lines::ConcreteVolume(*this, rate, rate == table->m_dNoValue);
    dth_lines::AddFillLine(*this, 0, true, m_dConcreteVolume);
}

void CNVSekisanMDown::AddScrewPipeLines() { dth_lines::AddScrewPipeLines(*this, 0); }

void CNVSekisanMDown::AddPileDriverLine() {
    static constexpr struct {
        const char* spec;
        int item;
    } kDrivers[] = {{"φ508～762", 27}, {"φ850", 28}, {"φ950", 29}, {"φ1040", 30}};
    std::string spec;
    int price = m_nNoPrice;
    // The hammer class doubles as the index into kDrivers, so the two must keep the same order.
    // The range check keeps the unset class -1 from indexing the array.
    if (m_cHammerClass >= 0 && m_cHammerClass <= 3) {
        spec = kDrivers[m_cHammerClass].spec;
        price = dth_lines::MachinePrice(*this, kDrivers[m_cHammerClass].item);
    }
    dth_lines::AddPriced(*this, 1, "杭打機運転", spec, "日", price, Days(), "");
}

void CNVSekisanMDown::AddCompressorLines() {
    for (int i = 0; i < 2; ++i) {
        signed char kind = m_cCompressorKind[i], count = m_cCompressorCount[i];
        // Both slots may be empty, in which case no compressor line appears at all.
        if (kind == m_cNoIndex && count == -1) continue;
        std::string spec;
        int price = m_nNoPrice;
        if (kind == 3 || kind == 4) {
            spec = kind == 3 ? "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 20m＾3/min" : "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 35m＾3/min";
            price = dth_lines::MachinePrice(*this, kind == 3 ? 20 : 21);
        }
        // Compressors are charged at 0.7 of the pile's days: 2 machines over 1.5 days make 2.1.
        // The remark is still given the plain count.
        double quantity = count == -1 ? m_dNoQuantity : Days(count * 0.7);
        dth_lines::AddPriced(*this, 1, "空気圧縮機運転", spec, "日", price, quantity, dth_lines::CountRemark(count));
    }
}

void CNVSekisanMDown::AddGeneratorRunLine() {
    std::string spec;
    int price = m_nNoPrice;
    // The line is added whatever the class; without a match its specification stays empty and it
    // has no price.
    if (m_cHammerClass == 0) {
        spec = "150KVA";
        price = dth_lines::MachinePrice(*this, 24);
    } else if (m_cHammerClass == 1 || m_cHammerClass == 2) {
        spec = "300KVA";
        price = dth_lines::MachinePrice(*this, 26);
    }
    dth_lines::AddPriced(*this, 1, "発動発電機運転", spec, "日", price, Days(), "");
}

void CNVSekisanMDown::AddCrawlerCraneLine() {
    // The crane is charged for half of the pile's days, so 1.5 days count as 0.75.
    dth_lines::AddPriced(*this, 1, "クローラクレーン運転", "油圧式 30t吊", "日", dth_lines::MachinePrice(*this, 31),
                         Days(0.5), "");
}

void CNVSekisanMDown::AddSundriesLine() {
    ReadTable<CNVMDownBuga> table;
    // The missing-rate marker is tested before rounding so that it cannot be taken for a real
    // rate.
    double rate = table->m_dMiscRate == table->m_dNoValue ? m_dNoQuantity : f8_45(table->m_dMiscRate, 0.001);
    dth_lines::AddSundriesLine(*this, rate);
}
