// The base of the estimation methods: the pile being estimated, the soil-layer
// table, the derived sizes and lengths every method needs, the no-value
// markers and the working breakdown; and the base of the steel-pile methods
// with the steel material cost.
#pragma once

#include <string>

#include "engine/breakdown.h"
#include "engine/pile_data.h"

class CNVSekisan {
public:
    CNVSekisan();
    virtual ~CNVSekisan() = default;
    CNVSekisan(const CNVSekisan&) = delete;
    CNVSekisan& operator=(const CNVSekisan&) = delete;

    // Layer table, layers 0-9; other indexes are ignored (reads give the
    // no-value depth and soil code 0).
    void SetSoilKind(int layer, int code);
    void SetLayerDepth(int layer, double depth);
    double GetLayerDepth(int layer) const;
    int GetSoilKind(int layer) const;

    // Takes the pile to estimate, as the document hands it over: a copy in
    // m_Pile in which a size or quantity given as -1.0 becomes the host's
    // no-value marker (not given), as does a value no pile can have (a pile
    // length of 0 or below, any other negative or non-finite size, unit
    // mass, volume or rebar mass). Such a value, a negative grade quantity,
    // a pile kind outside 0-4 or conditions the caller found impossible
    // (`conditionsPossible` false) set m_bImpossibleInput: the lines that
    // read the value show without it and the pile stays unpriced.
    void TakePile(const CNVPileData& pile, int pileKind, bool conditionsPossible);
    // The common preparation of every run: deletes the previous lines, resets
    // the breakdown and derives the section diagonal, effective size, drill
    // diameter, masses, per-pile volumes, excavation and net drilling length.
    void PrepareCalculation();
    // The bottom of the classified layers: the last depth of the layers
    // that have both a depth and a soil code.
    void ComputeLayerBottom();
    void DeleteLines() { m_Breakdown.DeleteLines(); }

    // Appends a cost line; with a detail sheet the line gets a copy of it.
    void AddLine(int flag, const std::string& name, const std::string& spec, const std::string& unit, int unitPrice,
                 double quantity, const CNVUtiwakeList* detail, int amount, const std::string& remark);
    // Appends a line built elsewhere (no detail sheet); returns its amount.
    int AddLine(const CNVUtiwakeItem& line);
    // Closes the breakdown with the total line "計" and sets the cost per pile
    // and per unit width.
    void AddTotalLine();
    // The label of a steel material kind.
    static std::string GetMaterialLabel(signed char kind);

    // sqrt(a² + b²) rounded to 0.1.
    double RoundedDiagonal(double a, double b) const;
    // Tonnes per pile of a unit mass (kg/m); the pile's null marker when the
    // unit mass or the length is not given.
    double MassPerPile(double kgPerMetre) const;
    // RoundDown(quantity × unit price) in yen; the no-price marker when either
    // is missing or the amount does not fit.
    int CalcAmount(int unitPrice, double quantity) const;

    void CalcSectionDiagonal();
    void CalcEffectiveDiameter();
    virtual void ComputeDrillDiameter();
    // The drill diameter of a pile size (the drilling table's class diameter).
    virtual double LookupDrillDiameter(double size);
    void CalcPileMasses();
    void CalcPerPileVolumes();
    void CalcDrillLength();
    void CalcNetDrillLength();

    // A double member of the pile copy that the host did not give.
    bool IsNull(double v) const { return v == m_Pile.m_dNull; }
    bool IsNullInt(int v) const { return v == m_Pile.m_nNull; }

    int m_nGrade[4];
    CNVPileData m_Pile;
    int m_nPileKind = kPileSinglePipe;
    int m_nSoilKind[10];
    double m_dLayerDepth[10];
    unsigned char m_bLiftLimits;
    double m_dSectionDiagonal;
    double m_dEffectiveSize;
    double m_dDrillDiameter;
    double m_dLayerBottom;
    double m_dNetDrillLength;
    double m_dRequiredDepth;
    unsigned char m_bBeyondLimit;
    // The pile taken by TakePile held a value no pile can have: the total is
    // the no-price marker whatever the lines give.
    bool m_bImpossibleInput = false;
    double m_dNoValue;
    double m_dNoQuantity;
    int m_nNoPrice;
    int m_nNoCount;
    CNVCostBreakdown m_Breakdown;

protected:
    void InitDefaults();

private:
    // Replaces the -1.0 and impossible values of m_Pile (see TakePile);
    // false when there was an impossible one.
    bool ScreenPileValues();
};

// The base of the five steel-pile methods.
class CNVSekisanKoukan : public CNVSekisan {
public:
    CNVSekisanKoukan();

    // Sets material option 0-7; other indexes are ignored.
    void SetMaterialOption(signed char index, unsigned char flag);

    // The pile material lines "杭材費" with the cheapest allowed steel; their
    // amount (0 when there is no material line or a part has no amount).
    int AddPileMaterialCost(int flag);
    // prefix: 0 none, 1 "外側：", 2 "内側：".
    int AddPipeMaterialLine(double mass, int grade, double diameter, double thickness, const std::string& label,
                            int prefix, int price, int flag);
    int AddHSteelMaterialLine(double mass, int grade, int h, int b, double t1, double t2, int prefix, int flag);

    double m_dSteelLength = 12.0;  // standard steel segment (m)
    int m_nRegion = 0;             // price region 0-12, 0 not set
    unsigned char m_bMaterial[8] = {1, 1, 1, 1, 1, 1, 1, 0};

private:
    // Fills the results of one pipe for every steel-pipe kind and chooses the
    // cheapest; the price (-1 none) and the chosen kind (-1 none).
    int PricePipe(const int* allowed, double diameter, double thickness, int grade, int* results, signed char* chosen);
};
