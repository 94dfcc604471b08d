/*
 * Builds the wear cost sheet for one metre drilled. Build picks the consumables for the soil row,
 * and each Add method looks up name and price and hands them to AddWearRow, which adds the
 * quantity from the BH table or drops the row. AddTotalLine closes the sheet, so it has to come
 * last.
 */
#include "engine/bh_syoumou.h"

#include "data/buga_bh14.h"
#include "data/tanka_supply14.h"
#include "engine/sheet_rows.h"
#include "engine/table_scope.h"

namespace {

constexpr int kWingBit = 1;
constexpr int kTriconeBit = 2;

}  // namespace

CNVBHSyoumou::CNVBHSyoumou(int soilRow, double drillDiameter, double top, double bottom, int noPrice, double noQuantity)
    : CNVUtiwake(noPrice, noQuantity),
      m_nSoilRow(soilRow),
      m_dDrillDiameter(drillDiameter),
      m_dTop(top),
      m_dBottom(bottom) {}

// Starts again at row 0, so a repeated call overwrites the earlier rows. For kRowNoDrill it
// returns before the total line and leaves m_List untouched.
void CNVBHSyoumou::Build() {
    m_nRows = 0;
    m_strUnit = "1m";
    if (m_nSoilRow == CNVBHBuga::kRowNoDrill) return;
    AddBitRow();
    if (m_nSoilRow >= CNVBHBuga::kRowBoulder && m_nSoilRow <= CNVBHBuga::kRowHardRock) {  // boulders and rock
        AddCollarRow();
        AddSocketRow();
    }
    AddRodRow();
    AddBentoniteRow();
    AddTotalLine("m", 1.0);
}

void CNVBHSyoumou::AddWearRow(int kind, const std::string& name, const std::string& spec, int price, int priceNoData) {
    ReadTable<CNVBHBuga> table;
    // The BH table decides which consumables a soil row uses; the others get no row at all, not an
    // empty one.
    if (!table->HasWearItem(m_nSoilRow, kind)) return;
    double quantity =
        sheet_rows::Quantity(*this, table->GetWearQty(m_nSoilRow, kind, m_dDrillDiameter), table->m_dNoValue, 0.0001);
    sheet_rows::AddRow(*this, 1, name, spec, table->GetWearUnit(kind), sheet_rows::Price(*this, price, priceNoData),
                       quantity, "");
}

void CNVBHSyoumou::AddBitRow() {
    ReadTable<CNVBHBuga> table;
    ReadTable<CNVTankaSupply14> prices;
    // The range check guards the array index. The -1, like a type without a case below, leaves the
    // price at no-data.
    int bitType = m_nSoilRow >= 0 && m_nSoilRow < 8 ? table->m_nBitType[m_nSoilRow] : -1;
    int price = prices->m_nNoData;
    switch (bitType) {
    case kWingBit: price = prices->GetWingBitTanka(m_dDrillDiameter); break;
    case kTriconeBit: price = prices->GetTriconeBitTanka(m_dDrillDiameter); break;
    }
    AddWearRow(CNVBHBuga::kBit, table->GetBitTypeName(m_nSoilRow) + "損耗費",
               prices->GetDiameterName(prices->GetSupplyIndex(m_dDrillDiameter)), price, prices->m_nNoData);
}

void CNVBHSyoumou::AddCollarRow() {
    ReadTable<CNVTankaSupply14> prices;
    AddWearRow(CNVBHBuga::kCollar, "ドリルカラー損耗費", prices->GetCollarName(m_dDrillDiameter),
               prices->GetCollarTanka(m_dDrillDiameter), prices->m_nNoData);
}

void CNVBHSyoumou::AddSocketRow() {
    ReadTable<CNVTankaSupply14> prices;
    AddWearRow(CNVBHBuga::kSocket, "サブソケット損耗費", prices->GetSocketName(m_dDrillDiameter),
               prices->GetSocketTanka(m_dDrillDiameter), prices->m_nNoData);
}

void CNVBHSyoumou::AddRodRow() {
    int rodClass;
    {
        ReadTable<CNVBHBuga> table;
        rodClass = table->RodClass(m_nSoilRow, m_dDrillDiameter);
    }
    ReadTable<CNVTankaSupply14> prices;
    // Only classes 0 and 1 index m_nRod; another class gives the no-data price.
    int price = rodClass == 0 || rodClass == 1 ? prices->m_nRod[rodClass] : prices->m_nNoData;
    AddWearRow(CNVBHBuga::kRod, "ボーリングロッド損耗費", prices->GetRodName(rodClass), price, prices->m_nNoData);
}

void CNVBHSyoumou::AddBentoniteRow() {
    ReadTable<CNVTankaSupply14> prices;
    AddWearRow(CNVBHBuga::kBentonite, "ベントナイト損耗費", prices->GetBentoniteName(), prices->m_nBentonite,
               prices->m_nNoData);
}
