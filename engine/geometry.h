// Section geometry of H-section steel and the number of site joints of a pile.
#pragma once

class CNVGeometry {
public:
    // 2 × H + 4 × B: the weld length of one joint of an H-section.
    double HSectionPerimeter(double h, double b) const { return 2.0 * h + 4.0 * b; }
    // sqrt(a × a + b × b).
    double Diagonal(double a, double b) const;
};

class CNVJointCount {
public:
    // Site joints of a pile of `length` made of segments of `segment`:
    // length / segment - 1 rounded up (24 m of 12 m segments: 1 joint,
    // 24.5 m: 2). -1 (no count) for a segment of 0 or less or a length or
    // segment that is not a number; 0 for a pile no longer than one segment.
    int Count(double length, double segment) const;
};
