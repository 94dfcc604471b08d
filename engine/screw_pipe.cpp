/*
 * Prices the screw-joint sets for the site joints of a pile's steel pipes, one result slot per
 * pipe, with the outer or single pipe in slot 0 and the inner pipe in slot 1.
 */
#include "engine/screw_pipe.h"

#include <climits>
#include <cmath>

#include "data/numbers.h"
#include "data/tanka_koukan14.h"
#include "engine/sekisan_boring.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

CNVScrewPipeResult CNVSekisanBoring::CalcScrewPipe(int kind, double steelLength, const double gradeQty[4],
                                                   double outerDia, double innerDia, double outerThickness,
                                                   double innerThickness, double pileLength, double nullValue) {
    static constexpr int kGrade[4] = {400, 490, 520, 570};
    CNVScrewPipeResult r;
    // An H-section, an RC shaft or an unknown kind has no pipe to join and returns the default
    // result with count 0.
    r.m_nCount = kind == kPileSinglePipe || kind == kPilePipeWithH ? 1 : kind == kPileDoublePipe ? 2 : 0;
    if (r.m_nCount == 0) return r;

    // The grade of the sets is the first one with a quantity.
    int g = -1;
    for (int i = 0; i < 4 && g < 0; ++i)
        if (gradeQty[i] > 0.0) g = i;

    // Opened once, before the loop, to serve both pipes of a double pipe.
    ReadTable<CNVTankaKoukan14> prices_table;

    CNVTankaKoukan14& prices = *prices_table;
    double joints = SiteJoints(pileLength, steelLength);
    for (int p = 0; p < r.m_nCount; ++p) {
        double d = p == 0 ? outerDia : innerDia;
        double t = p == 0 ? outerThickness : innerThickness;
        r.m_strLabel[p] = p == 1 ? "内側鋼管用" : kind == kPileSinglePipe ? "" : "外側鋼管用";
        r.m_dJoints[p] = joints;
        // GetJointTanka takes the grade's index 0-3, not the grade number; a missing grade or size
        // skips the lookup.
        int price = g >= 0 && d > 0.0 && t > 0.0 ? prices.GetJointTanka(g, d, t) : -1;
        if (price > 0) {
            r.m_nPrice[p] = price;
            double amount = std::trunc(price * joints);
            // A joint count of -1.0 must not become a negative amount, so it gives -1. A price of
            // 12,000 with 2 joints gives 24,000.
            r.m_nAmount[p] = joints < 0.0 ? -1 : IntOr(amount, -1);
            r.m_strSpec[p] = FormatFixed(kGrade[g], 0, 0) + "材 径" + FormatDouble(d, nullValue, 0, 1) + "×厚" +
                             FormatDouble(t, nullValue, 0, 1);
        } else {
            r.m_nPrice[p] = -1;
            r.m_nAmount[p] = -1;
            r.m_strSpec[p].clear();
        }
    }
    return r;
}
