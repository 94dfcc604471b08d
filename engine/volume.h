// Filling volumes of a drilled pile hole (m3, rounded to 0.01): sizes in mm,
// lengths in m. A calculator lives on the caller's stack for one volume.
// An input that holds the no-value marker (-1.0) gives m_dResult (-1.0).
#pragma once

class CNVVolumeBase {
public:
    CNVVolumeBase(double pileSize, double length, int type, double drillDiameter);
    virtual ~CNVVolumeBase() = default;

    // In the base every volume is m_dResult.
    virtual double GetResult();
    virtual double GetResult2();
    virtual double AnnulusVolume(double factor);
    virtual double CircleVolume(double factor);
    virtual double AnnulusVolumeLoss(double loss);
    virtual double CircleVolumeLoss(double loss);

    // (a² - b²) × π/4 × L × c and (a² - b²) × π/4 × L × (1 + c).
    static double AnnulusVolume(double a, double b, double length, double c);
    static double AnnulusFactorVolume(double a, double b, double length, double c);

    static constexpr double kQuarterPi = 0.7853981633974475;

    double m_dPileSize;
    double m_dLength;
    double m_dResult = -1.0;
    int m_nType;  // 0 single pipe, 1 whole hole of an H-section, 2 pipe with H inside, 3 double pipe
    double m_dDrillDiameter;

protected:
    // The volume rounded to 0.01.
    static double Rounded(double v);
    bool IsMarker(double v) const { return v == m_dResult; }
};

// The circle of the pile (or of the hole for an H-section pile), less the
// volume of an inner member for types 2 and 3.
class CNVPileFillVolume : public CNVVolumeBase {
public:
    CNVPileFillVolume(double pileSize, double length, int type, double drillDiameter)
        : CNVVolumeBase(pileSize, length, type, drillDiameter) {}

    // D² × π/4 × L × factor less the deduction (types 2, 3); m_dResult when
    // the volume comes out negative.
    virtual double FillVolume(double factor, double deduction);
    // The same over L × (1 + factor).
    virtual double FillVolumeWithLoss(double factor, double deduction);
    virtual double FillVolumeLoss(double factor, double deduction);

private:
    double Fill(double lengthFactor, double deduction) const;
};

// The annulus between hole and pile, or the pile circle.
class CNVHoleFillVolume : public CNVVolumeBase {
public:
    CNVHoleFillVolume(double pileSize, double length, double drillDiameter)
        : CNVVolumeBase(pileSize, length, 0, drillDiameter) {}
    using CNVVolumeBase::AnnulusVolume;

    double AnnulusVolume(double factor) override;
    double CircleVolume(double factor) override;
    double AnnulusVolumeLoss(double loss) override { return AnnulusVolumeWithLoss(loss); }
    double CircleVolumeLoss(double loss) override { return CircleVolumeWithLoss(loss); }
    virtual double AnnulusVolumeWithLoss(double loss);
    virtual double CircleVolumeWithLoss(double loss);

private:
    double Annulus(double lengthFactor) const;
    double Circle(double lengthFactor) const;
};
