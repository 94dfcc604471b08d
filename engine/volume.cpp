/*
 * Computes fill volumes as a circle or annulus area times length, with millimetres turned into
 * metres first. Inputs are compared with m_dResult, which serves both as the missing-value marker
 * and as the answer when nothing can be computed. The plain and with-loss methods share one
 * private helper and differ only in the length factor they pass: factor itself, or 1 + loss.
 */
#include "engine/volume.h"

#include "platform/core/rounding.h"

CNVVolumeBase::CNVVolumeBase(double pileSize, double length, int type, double drillDiameter)
    : m_dPileSize(pileSize), m_dLength(length), m_nType(type), m_dDrillDiameter(drillDiameter) {}

double CNVVolumeBase::GetResult() { return m_dResult; }
double CNVVolumeBase::GetResult2() { return m_dResult; }
double CNVVolumeBase::AnnulusVolume(double) { return m_dResult; }
double CNVVolumeBase::CircleVolume(double) { return m_dResult; }
double CNVVolumeBase::AnnulusVolumeLoss(double) { return m_dResult; }
double CNVVolumeBase::CircleVolumeLoss(double) { return m_dResult; }

// Does no marker test, so callers check their inputs first.
double CNVVolumeBase::AnnulusVolume(double a, double b, double length, double c) {
    return (a * a - b * b) * kQuarterPi * length * c;
}

double CNVVolumeBase::AnnulusFactorVolume(double a, double b, double length, double c) {
    return (a * a - b * b) * kQuarterPi * length * (1.0 + c);
}

double CNVVolumeBase::Rounded(double v) { return f8_45(v, 0.01); }

// The deduction comes off after the length factor, so a loss allowance enlarges only the outer
// circle. Example for type 2: 500 mm, 10 m, factor 1.1 and deduction 0.5 give 2.160 - 0.5, rounded
// to 1.66.
double CNVPileFillVolume::Fill(double lengthFactor, double deduction) const {
    double size = m_nType == 1 ? m_dDrillDiameter : m_dPileSize;
    if (IsMarker(size) || IsMarker(m_dLength)) return m_dResult;
    double d = size * 0.001;
    double v = d * d * kQuarterPi * m_dLength * lengthFactor;
    if (m_nType == 2 || m_nType == 3) {
        // Checked only for the types that use it; the others accept a missing deduction.
        if (IsMarker(deduction)) return m_dResult;
        v -= deduction;
    }
    return v >= 0.0 ? Rounded(v) : m_dResult;
}

double CNVPileFillVolume::FillVolume(double factor, double deduction) { return Fill(factor, deduction); }

double CNVPileFillVolume::FillVolumeWithLoss(double factor, double deduction) { return Fill(1.0 + factor, deduction); }

double CNVPileFillVolume::FillVolumeLoss(double factor, double deduction) {
    return FillVolumeWithLoss(factor, deduction);
}

double CNVHoleFillVolume::Annulus(double lengthFactor) const {
    if (IsMarker(m_dDrillDiameter) || IsMarker(m_dPileSize) || IsMarker(m_dLength)) return m_dResult;
    // Calls the static four-argument formula, not the virtual method of the same name. A 600 mm
    // hole around a 500 mm pile over 10 m at factor 1.0 gives 0.86.
    return Rounded(AnnulusVolume(m_dDrillDiameter * 0.001, m_dPileSize * 0.001, m_dLength, lengthFactor));
}

double CNVHoleFillVolume::Circle(double lengthFactor) const {
    // The hole diameter plays no part in the circle, so it may be missing here.
    if (IsMarker(m_dPileSize) || IsMarker(m_dLength)) return m_dResult;
    double p = m_dPileSize * 0.001;
    return Rounded(p * p * kQuarterPi * m_dLength * lengthFactor);
}

double CNVHoleFillVolume::AnnulusVolume(double factor) { return Annulus(factor); }
double CNVHoleFillVolume::CircleVolume(double factor) { return Circle(factor); }
double CNVHoleFillVolume::AnnulusVolumeWithLoss(double loss) { return Annulus(1.0 + loss); }
double CNVHoleFillVolume::CircleVolumeWithLoss(double loss) { return Circle(1.0 + loss); }
