#include "engine/bh_syoumou.h"

#include "data/buga_bh14.h"
#include "data/tanka_supply14.h"
#include "engine/sheet_rows.h"

namespace {

constexpr int kNoDrillingRow = 7;
constexpr int kWingBit = 1;
constexpr int kTriconeBit = 2;

}  // namespace

CNVBHSyoumou::CNVBHSyoumou(int soilRow, double drillDiameter, double top, double bottom, int noPrice,
                           double noQuantity)
    : CNVUtiwake(noPrice, noQuantity),
      m_nSoilRow(soilRow),
      m_dDrillDiameter(drillDiameter),
      m_dTop(top),
      m_dBottom(bottom) {}

void CNVBHSyoumou::Build() {
    m_nRows = 0;
    m_strUnit = "1m";
    if (m_nSoilRow == kNoDrillingRow) return;
    AddBitRow();
    if (m_nSoilRow >= 3 && m_nSoilRow <= 6) {
        AddCollarRow();
        AddSocketRow();
    }
    AddRodRow();
    AddBentoniteRow();
    AddTotalLine("m", 1.0);
}

void CNVBHSyoumou::AddBitRow() {
    CNVBHBuga table(FALSE);
    if (!table.HasBitWear(m_nSoilRow)) return;
    CNVTankaSupply14 prices(FALSE);
    double quantity =
        sheet_rows::Quantity(*this, table.GetBitWearQty(m_nSoilRow, m_dDrillDiameter), table.m_dNoValue, 0.0001);
    int price = prices.m_nNoData;
    int bitType = m_nSoilRow >= 0 && m_nSoilRow < 8 ? table.m_nBitType[m_nSoilRow] : -1;
    switch (bitType) {
    case kWingBit: price = prices.GetWingBitTanka(m_dDrillDiameter); break;
    case kTriconeBit: price = prices.GetTriconeBitTanka(m_dDrillDiameter); break;
    }
    sheet_rows::AddRow(*this, 1, table.GetBitTypeName(m_nSoilRow) + "損耗費",
                       prices.GetDiameterName(prices.GetSupplyIndex(m_dDrillDiameter)), "個",
                       sheet_rows::Price(*this, price, prices.m_nNoData), quantity, "");
}

void CNVBHSyoumou::AddCollarRow() {
    CNVBHBuga table(FALSE);
    if (!table.HasCollarWear(m_nSoilRow)) return;
    CNVTankaSupply14 prices(FALSE);
    double quantity = sheet_rows::Quantity(*this, table.GetCollarWearQty(m_nSoilRow, m_dDrillDiameter),
                                           table.m_dNoValue, 0.0001);
    sheet_rows::AddRow(*this, 1, "ドリルカラー損耗費", prices.GetCollarName(m_dDrillDiameter), "本",
                       sheet_rows::Price(*this, prices.GetCollarTanka(m_dDrillDiameter), prices.m_nNoData),
                       quantity, "");
}

void CNVBHSyoumou::AddSocketRow() {
    CNVBHBuga table(FALSE);
    if (!table.HasSocketWear(m_nSoilRow)) return;
    CNVTankaSupply14 prices(FALSE);
    double quantity = sheet_rows::Quantity(*this, table.GetSocketWearQty(m_nSoilRow, m_dDrillDiameter),
                                           table.m_dNoValue, 0.0001);
    sheet_rows::AddRow(*this, 1, "サブソケット損耗費", prices.GetSocketName(m_dDrillDiameter), "個",
                       sheet_rows::Price(*this, prices.GetSocketTanka(m_dDrillDiameter), prices.m_nNoData),
                       quantity, "");
}

void CNVBHSyoumou::AddRodRow() {
    CNVBHBuga table(FALSE);
    if (!table.HasRodWear(m_nSoilRow)) return;
    CNVTankaSupply14 prices(FALSE);
    double quantity =
        sheet_rows::Quantity(*this, table.GetRodWearQty(m_nSoilRow, m_dDrillDiameter), table.m_dNoValue, 0.0001);
    int rodClass = table.RodClass(m_nSoilRow, m_dDrillDiameter);
    int price = rodClass == 0 || rodClass == 1 ? prices.m_nRod[rodClass] : prices.m_nNoData;
    sheet_rows::AddRow(*this, 1, "ボーリングロッド損耗費", prices.GetRodName(rodClass), "本",
                       sheet_rows::Price(*this, price, prices.m_nNoData), quantity, "");
}

void CNVBHSyoumou::AddBentoniteRow() {
    CNVBHBuga table(FALSE);
    if (!table.HasBentonite(m_nSoilRow)) return;
    CNVTankaSupply14 prices(FALSE);
    double quantity =
        sheet_rows::Quantity(*this, table.GetBentoniteQty(m_nSoilRow, m_dDrillDiameter), table.m_dNoValue, 0.0001);
    sheet_rows::AddRow(*this, 1, "ベントナイト損耗費", prices.GetBentoniteName(), "袋",
                       sheet_rows::Price(*this, prices.m_nBentonite, prices.m_nNoData), quantity, "");
}
