// The members of the host records, listed once in declaration order, for the
// site file's reader and writer and for the tests that go through every
// field: Visit*(v, record) calls v(name, member) for every member. R may be
// const for writing. A new member of a record is added here too.
#pragma once

#include "engine/breakdown.h"
#include "engine/pile_data.h"

// Hands over the site texts, the spare value and the pile kind, but not the pile pointers that the
// array holds. A caller that needs the piles walks the array and uses VisitPile on each object.
template <class V, class R>
void VisitPileArray(V& v, R& a) {
    v("m_strGenbaName", a.m_strGenbaName);
    v("m_strSokusenName", a.m_strSokusenName);
    v("m_strBikou", a.m_strBikou);
    v("m_nSpare", a.m_nSpare);
    v("m_nPileKind", a.m_nPileKind);
}

// The markers first: the other members fall back on them.
template <class V, class R>
void VisitPileMarkers(V& v, R& p) {
    v("m_dNull", p.m_dNull);
    v("m_nNull", p.m_nNull);
}

// Leaves out m_dNull and m_nNull, which VisitPileMarkers hands over, so both functions are needed
// to cover a whole pile. Array members arrive as whole arrays, so the visitor must accept
// double[4] and int[5] as well as single values.
template <class V, class R>
void VisitPile(V& v, R& p) {
    v("m_bPrint", p.m_bPrint);
    v("m_dGradeQty", p.m_dGradeQty);
    v("m_dDrillDiameter", p.m_dDrillDiameter);
    v("m_dOuterDiameter", p.m_dOuterDiameter);
    v("m_dInnerDiameter", p.m_dInnerDiameter);
    v("m_dOuterThickness", p.m_dOuterThickness);
    v("m_dInnerThickness", p.m_dInnerThickness);
    v("m_nH", p.m_nH);
    v("m_nB", p.m_nB);
    v("m_dT1", p.m_dT1);
    v("m_dT2", p.m_dT2);
    v("m_dPileVolumeOuter", p.m_dPileVolumeOuter);
    v("m_dPileVolumeH", p.m_dPileVolumeH);
    v("m_dPileVolumeInner", p.m_dPileVolumeInner);
    v("m_dVolumeOuter", p.m_dVolumeOuter);
    v("m_dVolumeH", p.m_dVolumeH);
    v("m_dVolumeInner", p.m_dVolumeInner);
    v("m_dMassOuter", p.m_dMassOuter);
    v("m_dMassH", p.m_dMassH);
    v("m_dMassInner", p.m_dMassInner);
    v("m_dRebarMass", p.m_dRebarMass);
    v("m_dUnitMassOuter", p.m_dUnitMassOuter);
    v("m_dUnitMassH", p.m_dUnitMassH);
    v("m_dUnitMassInner", p.m_dUnitMassInner);
    v("m_dLength", p.m_dLength);
    v("m_dHeadDepth", p.m_dHeadDepth);
    v("m_dDrillLength", p.m_dDrillLength);
    v("m_dSpacing", p.m_dSpacing);
    // An unsigned char: a visitor that writes it to a standard stream must convert it to int
    // first, or column 10 goes out as a line-feed character instead of the digits.
    v("m_byGridColumn", p.m_byGridColumn);
    v("m_nOuterMaterial", p.m_nOuterMaterial);
    v("m_nInnerMaterial", p.m_nInnerMaterial);
}

// The members that the module writes into the host's piles.
template <class V, class R>
void VisitPileResults(V& v, R& p) {
    // A subset of the list in VisitPile, under the same names. A new member that the module
    // computes belongs in both lists.
    v("m_bPrint", p.m_bPrint);
    v("m_dDrillDiameter", p.m_dDrillDiameter);
    v("m_dPileVolumeOuter", p.m_dPileVolumeOuter);
    v("m_dPileVolumeH", p.m_dPileVolumeH);
    v("m_dPileVolumeInner", p.m_dPileVolumeInner);
    v("m_dMassOuter", p.m_dMassOuter);
    v("m_dMassH", p.m_dMassH);
    v("m_dMassInner", p.m_dMassInner);
    v("m_dDrillLength", p.m_dDrillLength);
}

// The visitor meets strings, int, double, signed char and arrays of three element types here, and
// needs an overload or a template for each.
template <class V, class R>
void VisitJouken(V& v, R& j) {
    v("m_nSekisanKind", j.m_nSekisanKind);
    v("m_strMemo", j.m_strMemo);
    v("m_nSoilKind", j.m_nSoilKind);
    v("m_dLayerDepth", j.m_dLayerDepth);
    v("m_dLayerBottom", j.m_dLayerBottom);
    v("m_dSteelLength", j.m_dSteelLength);
    v("m_nRegion", j.m_nRegion);
    v("m_nKasetsuCost", j.m_nKasetsuCost);
    v("m_nMachineMoving", j.m_nMachineMoving);
    v("m_nFilling", j.m_nFilling);
    v("m_dRodLength", j.m_dRodLength);
    v("m_nExcavatorAccess", j.m_nExcavatorAccess);
    v("m_nLinerThickness", j.m_nLinerThickness);
    v("m_dHoursPerDay", j.m_dHoursPerDay);
    // All twelve bytes go over, not just the first kMaterialOptionCount (7), so the five host
    // bytes after the options survive being written and read back.
    v("m_bMaterial", j.m_bMaterial);
    v("m_bOtherMethod", j.m_bOtherMethod);
    v("m_bCraneOnSite", j.m_bCraneOnSite);
    v("m_bLiftLimits", j.m_bLiftLimits);
    v("m_byJointCount1", j.m_byJointCount1);
    v("m_nJointType", j.m_nJointType);
    v("m_byJointCount2", j.m_byJointCount2);
    v("m_nMachineSelect", j.m_nMachineSelect);
}

// Works on any record with these eight member names. The m_Detail of a breakdown line is not among
// them and has to be handled by the caller.
template <class V, class R>
void VisitItem(V& v, R& i) {
    v("m_nFlag", i.m_nFlag);
    v("m_strName", i.m_strName);
    v("m_strSpec", i.m_strSpec);
    v("m_strUnit", i.m_strUnit);
    v("m_dQuantity", i.m_dQuantity);
    v("m_nUnitPrice", i.m_nUnitPrice);
    v("m_nAmount", i.m_nAmount);
    v("m_strRemark", i.m_strRemark);
}

// Covers the head of a breakdown: title, costs, per-kind results and labels. The cost lines are
// not visited; a caller goes through them with GetSize and GetAt and can use VisitItem on each
// line.
template <class V, class R>
void VisitBreakdown(V& v, R& b) {
    v("m_strTitle", b.m_strTitle);
    v("m_nCostPerPile", b.m_nCostPerPile);
    v("m_nCostPerWidth", b.m_nCostPerWidth);
    v("m_nMaterialPrice", b.m_nMaterialPrice);
    v("m_nOuterResult", b.m_nOuterResult);
    v("m_nInnerResult", b.m_nInnerResult);
    v("m_strOuterLabel", b.m_strOuterLabel);
    v("m_strInnerLabel", b.m_strInnerLabel);
}
