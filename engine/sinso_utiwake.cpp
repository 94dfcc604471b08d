/*
 * Builds three detail sheets from productivity tables. Each Build restarts the row count, turns
 * table quantities into labour rows, then machine or material rows, and ends with the sundries and
 * total rows. Sundries come after the other rows because their base is summed from what is already
 * on the sheet. The excavation sheet has one step more: it averages the soil coefficient over the
 * shaft first, since the crew and machine days are looked up with it.
 */
#include "engine/sinso_utiwake.h"

#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "data/dositu_kind.h"
#include "data/numbers.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "engine/sheet_rows.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

namespace {

// The labour entries of the wage table.
using J = CNVTankaJinken14;

}  // namespace

// ---------------------------------------------------------------------------
// Excavation and earth retaining

CNVSKussakuUtiwake::CNVSKussakuUtiwake(int type, double diameter, double drillLength, double netDrillLength,
                                       const double layerDepth[10], const int soilKind[10], double noValue, int noPrice,
                                       double noQuantity)
    : CNVUtiwake(noPrice, noQuantity),
      m_nExcavationType(type),
      m_dDiameter(diameter),
      m_dDrillLength(drillLength),
      m_dNetDrillLength(netDrillLength),
      m_dNoValue(noValue) {
    // The layers are copied, so the sheet does not depend on the caller's arrays after
    // construction.
    for (int i = 0; i < 10; ++i) {
        m_dLayerDepth[i] = layerDepth[i];
        m_nSoilKind[i] = soilKind[i];
    }
    Reset();
}

// Has to run before CalcSoilFactor, which returns m_dNoFactor as its failure value. Until Build
// runs, m_dSoilFactor holds the same -1.0.
void CNVSKussakuUtiwake::Reset() {
    m_dNoFactor = -1.0;
    m_dSoilFactor = -1.0;
}

// Sums thickness times coefficient over the drilled layers and divides by the net length. Example:
// layer bottoms at 3, 5 and 12 m, the second layer undrilled, a 10 m shaft and a net length of 8
// m. With coefficients 1.0 and 1.4 for the drilled layers the sum is 3 x 1.0 + 5 x 1.4 = 10, and
// the result is 10 / 8 = 1.25.
double CNVSKussakuUtiwake::CalcSoilFactor() {
    CNVDosituKind soils;
    double sum = 0.0;
    for (int i = 0; i < 10; ++i) {
        // The first layer without a depth ends the list; entries after it are not read.
        if (m_dLayerDepth[i] == m_dNoValue) break;
        // A layer that runs past the shaft bottom counts only down to the drill length.
        double bottom = m_dDrillLength < m_dLayerDepth[i] ? m_dDrillLength : m_dLayerDepth[i];
        // The soil class is fixed when the table object is built, so each layer gets its own
        // object over the shared record.
        const CNVSKussakuBuga table(*ReadTable<CNVSKussakuBuga>(),
                                    CNVSKussakuBuga::SoilGroup{soils.ToSinsoSoilClass(m_nSoilKind[i])});
        double factor = table.GetSoilFactor();
        if (factor == table.m_dNoValue) return m_dNoFactor;
        // A layer that is not drilled adds nothing; each layer is measured
        // from the stored bottom of the one above.
        if (m_nSoilKind[i] != kSoilNoDrill) sum += (bottom - (i == 0 ? 0.0 : m_dLayerDepth[i - 1])) * factor;
        // Stops at the layer that holds the shaft bottom. Going on would give the next layer a
        // negative thickness: in a 10 m shaft below a layer ending at 12 m, 10 - 12 = -2. The
        // exact comparison works because bottom was copied from m_dDrillLength.
        if (bottom == m_dDrillLength) break;
    }
    // Guards the division when the net length is zero.
    if (m_dNetDrillLength == 0.0) return m_dNoFactor;
    return sum / m_dNetDrillLength;
}

void CNVSKussakuUtiwake::Build() {
    m_nRows = 0;
    m_strUnit = "杭1本";
    // Must come before the days table is built, which takes the factor as an argument.
    m_dSoilFactor = CalcSoilFactor();
    // The table works out the days of this pile once; every row reads them.
    const CNVSKussakuBuga days(*ReadTable<CNVSKussakuBuga>(), m_dSoilFactor, m_dNetDrillLength, m_nExcavationType,
                               m_dDiameter, -1);
    // The crew number only picks the quantity getter in AddCrewRow; the wage comes from the
    // separate labour entry, so the two must be kept matched.
    AddCrewRow(days, 0, J::kForeman);
    AddCrewRow(days, 1, J::kTunnelWorker);
    AddCrewRow(days, 2, J::kSpecialWorker);
    AddCrewRow(days, 3, J::kOrdinaryWorker);
    // The first number picks the usage and days getters in AddMachineRow, the later one the item
    // of the machine price table. The two numberings are independent.
    AddMachineRow(days, 0, "クラムシェル運転", "油圧ｸﾗﾑｼｪﾙﾃﾚｽｺﾋﾟｯｸ式ｸﾛｰﾗ型 平積0.4m＾3", 0, "");
    AddMachineRow(days, 1, "ラフテレーンクレーン賃料", "排出ガス対策型・油圧伸縮ジブ型 25t吊", 35, "");
    AddMachineRow(days, 2, "簡易やぐら", "鋼管φ70×5m×4本  0.5t吊  3.9kWﾓｰﾀｳｲﾝﾁ付", 1, "");
    AddMachineRow(days, 3, "小型バックホウ運転", "排出ガス対策型 クローラ型       平積0.08m＾3", 11, "超小旋回型");
    // A sheet that took no rows gets no sundries row either.
    if (m_nRows > 0) AddSundriesRow();
    AddTotalLine("本", 1.0);
}

void CNVSKussakuUtiwake::AddCrewRow(const CNVSKussakuBuga& table, int crewRow, int labour) {
    // A crew number outside 0-3 keeps the no-value marker, so its row is added without a quantity.
    double value = table.m_dNoValue;
    switch (crewRow) {
    case 0: value = table.GetForemanQty(); break;
    case 1: value = table.GetTunnelWorkerQty(); break;
    case 2: value = table.GetSpecialWorkerQty(); break;
    case 3: value = table.GetOrdinaryWorkerQty(); break;
    }
    double quantity = sheet_rows::Quantity(*this, value, table.m_dNoValue, 0.01);
    sheet_rows::AddLabourRow(*this, labour, quantity);
}

void CNVSKussakuUtiwake::AddMachineRow(const CNVSKussakuBuga& table, int machineRow, const char* name, const char* spec,
                                       int item, const char* remark) {
    // Starting from 0 means that a machine number outside 0-3 adds no row.
    int used = 0;
    double value = table.m_dNoValue;
    switch (machineRow) {
    case 0:
        used = table.UsesClamshell();
        value = table.GetClamshellDays();
        break;
    case 1:
        used = table.UsesCrane();
        value = table.GetCraneDays();
        break;
    case 2:
        used = table.UsesDerrick();
        value = table.GetDerrickDays();
        break;
    case 3:
        used = table.UsesBackhoe();
        value = table.GetBackhoeDays();
        break;
    }
    // A machine that the method does not use has no row; without a method
    // the lookup answers -1 and the row shows without a quantity.
    if (used == 0) return;
    double quantity = sheet_rows::Quantity(*this, value, table.m_dNoValue, 0.01);
    // Flag 0 keeps the machine amount out of the base of the sundries row.
    sheet_rows::AddRow(*this, 0, name, spec, "日", sheet_rows::MachinePrice(item, m_nNoPrice), quantity, remark);
}

void CNVSKussakuUtiwake::AddSundriesRow() {
    ReadTable<CNVSKussakuBuga> table;
    // Four decimals on a fraction keep two decimals of the percentage: 0.0525 is shown as 5.25
    // percent.
    double rate = sheet_rows::Quantity(*this, table->GetMiscRate(), table->m_dNoValue, 0.0001);
    // The rate is a fraction; its remark is formed even without a rate.
    sheet_rows::AddSundriesRow(*this, rate, 1.0, FormatFixed(rate * 100.0, 2, 0) + "%");
}

// ---------------------------------------------------------------------------
// Assembly and dismantling of the simple derrick

CNVSKumitateUtiwake::CNVSKumitateUtiwake(double diameter, int noPrice, double noQuantity)
    : CNVUtiwake(noPrice, noQuantity), m_dDiameter(diameter) {}

void CNVSKumitateUtiwake::Build() {
    m_nRows = 0;
    m_strUnit = "杭1本";
    struct Row {
        // A pointer to the getter lets one loop fill every row; each getter takes the shaft
        // diameter.
        double (CNVSKumitateBuga::*value)(double) const;
        int labour;  // labour entry, or -1 for the truck crane
    };
    // The order here is the order of the rows on the sheet.
    static const Row rows[] = {
        {&CNVSKumitateBuga::GetForeman, J::kForeman},
        {&CNVSKumitateBuga::GetSteeplejack, J::kSteeplejack},
        {&CNVSKumitateBuga::GetSpecialWorker, J::kSpecialWorker},
        {&CNVSKumitateBuga::GetOrdinaryWorker, J::kOrdinaryWorker},
        {&CNVSKumitateBuga::GetTruckCraneDays, -1},
    };
    for (const Row& row : rows) {
        ReadTable<CNVSKumitateBuga> table;
        double quantity = sheet_rows::Quantity(*this, ((*table).*row.value)(m_dDiameter), table->m_dNoValue, 0.01);
        // The crane entry has no wage, so it takes its price from the machine table instead.
        if (row.labour >= 0)
            sheet_rows::AddLabourRow(*this, row.labour, quantity);
        else
            sheet_rows::AddRow(*this, 0, "トラッククレーン賃料", "油圧式4.8～4.9t吊", "日",
                               sheet_rows::MachinePrice(39, m_nNoPrice), quantity, "");
    }
    if (m_nRows > 0) AddSundriesRow();
    AddTotalLine("本", 1.0);
}

void CNVSKumitateUtiwake::AddSundriesRow() {
    ReadTable<CNVSKumitateBuga> table;
    // This rate is already a percentage, so it is divided by 100 in the amount: a base of 50,000
    // yen at 3 gives 1,500 yen. The excavation sheet passes 1.0 because its rate is a fraction.
    double rate = sheet_rows::Quantity(*this, table->GetMiscRate(m_dDiameter), table->m_dNoValue, 0.0001);
    sheet_rows::AddSundriesRow(*this, rate, 100.0, FormatDouble(rate, m_dNoQuantity, 2, 0) + "%");
}

// ---------------------------------------------------------------------------
// Grout injection

CNVSGrautUtiwake::CNVSGrautUtiwake(int noPrice, double noQuantity) : CNVUtiwake(noPrice, noQuantity) {}

double CNVSGrautUtiwake::GetUnitVolume() const {
    ReadTable<CNVSGrautBuga> table;
    return table->m_dUnitVolume;
}

void CNVSGrautUtiwake::Build() {
    m_nRows = 0;
    m_strUnit = "注入量10m＾3";
    struct Row {
        // The grout quantities do not depend on the shaft, so the rows point at plain data members
        // instead of getters.
        double CNVSGrautBuga::*value;
        int labour;
    };
    static const Row rows[] = {
        {&CNVSGrautBuga::m_dForeman, J::kForeman},
        {&CNVSGrautBuga::m_dSpecialWorker, J::kSpecialWorker},
        {&CNVSGrautBuga::m_dOrdinaryWorker, J::kOrdinaryWorker},
    };
    for (const Row& row : rows) {
        ReadTable<CNVSGrautBuga> table;
        sheet_rows::AddLabourRow(*this, row.labour,
                                 sheet_rows::Quantity(*this, (*table).*row.value, table->m_dNoValue, 0.01));
    }
    {
        // The mortar volume is taken as stored.
        ReadTable<CNVSGrautBuga> table;
        ReadTable<CNVTankaDirectZ14> prices;
        // Only the missing-value marker is exchanged here; the 0.01 rounding of the labour rows is
        // left out.
        double quantity = table->m_dMortar == table->m_dNoValue ? m_dNoQuantity : table->m_dMortar;
        sheet_rows::AddRow(*this, 0, "モルタル", "", "m^3",
                           sheet_rows::Price(*this, prices->m_nMortarRC, prices->m_nNoData), quantity, "");
    }
    if (m_nRows > 0) AddSundriesRow();
    // The quantities are for 10 m^3 of injection, so 10.0 is passed where the shaft sheets pass
    // 1.0 for one pile.
    AddTotalLine("m^3", 10.0);
}

void CNVSGrautUtiwake::AddSundriesRow() {
    ReadTable<CNVSGrautBuga> table;
    // A percentage, as on the derrick sheet, hence the 100.0 below.
    double rate = sheet_rows::Quantity(*this, table->m_dMiscRate, table->m_dNoValue, 0.0001);
    sheet_rows::AddSundriesRow(*this, rate, 100.0, FormatDouble(rate, m_dNoQuantity, 2, 0) + "%");
}
