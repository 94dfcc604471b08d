// The screw-joint sets of a pile: for each steel pipe the number of site
// joints, the price of one set, the amount and the texts of its cost line.
#pragma once

#include <string>

class CNVScrewPipeResult {
public:
    int m_nCount = 0;            // pipes described: 0, 1 or 2
    std::string m_strSpec[2];    // set text per pipe, "" when the set has no price
    int m_nPrice[2] = {-1, -1};  // price of one set (yen), -1 none
    // Site joints per pipe (a whole number); -1.0 when the standard steel
    // length allows no count (0 or below, or not given): such a pile cannot
    // be priced.
    double m_dJoints[2] = {0.0, 0.0};
    int m_nAmount[2] = {-1, -1};  // amount (yen), -1 none
    std::string m_strLabel[2];    // which pipe the line is for (its remark)
};
