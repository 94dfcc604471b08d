// Every table of a calculation is read once: files changed while the
// document's tables are held do not reach the piles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/buga_down14.h"
#include "data/buga_mboring14.h"
#include "data/buga_mdown14.h"
#include "data/buga_mneji14.h"
#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "data/tanka_set.h"
#include "engine/money_work.h"
#include "engine/table_scope.h"

namespace {

using testing_support::TestHost;

// Piles of one kind (0 steel pipes with screw joints of grade 490, 4
// reinforced-concrete shafts) over 0-5 m clay and 5-40 m sandy soil.
struct Site {
    TestHost host;
    std::vector<std::unique_ptr<CNVPileData>> piles;
    CNVPileDataArray array;
    CNVMoneyWork doc;

    Site(int kind, std::initializer_list<double> diameters) {
        for (double d : diameters) {
            piles.push_back(std::make_unique<CNVPileData>());
            CNVPileData* p = piles.back().get();
            p->m_dOuterDiameter = d;
            if (kind == 0) {
                p->m_dOuterThickness = 10.0;
                p->m_dUnitMassOuter = 0.02466 * (d - 10.0) * 10.0;
                p->m_nOuterMaterial[0] = 1;
                p->m_dGradeQty[1] = 1.0;
            } else {
                p->m_dRebarMass = 2.8;
            }
            p->m_dLength = 20.0;
            p->m_dHeadDepth = 0.0;
            p->m_dSpacing = 2.0;
            array.push_back(p);
        }
        array.m_nPileKind = kind;
    }
    // The cost of every row and the amount of every line.
    std::vector<int> Run(int kind) {
        SekisanJouken j;
        j.m_nSekisanKind = kind;
        j.m_nSoilKind[0] = 1;
        j.m_dLayerDepth[0] = 5.0;
        j.m_nSoilKind[1] = 2;
        j.m_dLayerDepth[1] = 40.0;
        j.m_dSteelLength = 6.0;
        j.m_nRegion = 1;
        j.m_nJointType = 1;
        j.m_dHoursPerDay = 6.0;
        j.m_dRodLength = 3.0;
        j.m_nLinerThickness = 3;
        j.m_bOtherMethod = 1;
        j.m_bMaterial[4] = 0;  // no SCW-CF: one row per pile
        doc.ResetWork();
        doc.SetSekisanJouken(j);
        doc.SetPileArray(array);
        doc.CalculateAll();
        std::vector<int> figures;
        for (int i = 0; i < doc.m_BreakdownArray.GetSize(); ++i) {
            const CNVCostBreakdown* bd = doc.m_BreakdownArray.GetAtOrNull(i);
            figures.push_back(bd->m_nCostPerPile);
            for (int k = 0; k < bd->GetSize(); ++k) figures.push_back(bd->GetAt(k)->m_nAmount);
        }
        return figures;
    }
    // Every table written whole with its built-in values.
    void WriteTables() {
        ASSERT_TRUE(WriteTankaSet(host.SetFolder("test")));
        CNVMBoringBuga boring;
        boring.LoadSave(0);
        ASSERT_TRUE(boring.LoadSave(1));
        CNVMNejiBuga screw;
        screw.LoadSave(0);
        ASSERT_TRUE(screw.LoadSave(1));
        CNVDownBuga{TRUE};
        CNVMDownBuga{TRUE};
        CNVSKussakuBuga{TRUE};
        CNVSGrautBuga{TRUE};
        CNVSKumitateBuga{TRUE};
        CNVBHBuga{TRUE};
    }
    // Every file of the data folder (the unit-price set's included) replaced
    // by zeros of its size.
    void ZeroTables() {
        int n = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host.DataFolder())) {
            if (!entry.is_regular_file()) continue;
            testing_support::WriteAll(entry.path().string(), std::vector<unsigned char>(entry.file_size(), 0));
            ++n;
        }
        EXPECT_EQ(n, 9 + 8);
    }
};

TEST(TableScope, FilesChangedDuringACalculationDoNotReachIt) {
    struct Case {
        int kind, pileKind;
        std::initializer_list<double> diameters;
        const char* methods;
    } cases[] = {
        {8, 0, {318.5, 700.0}, "boring machine with screw joints, BH"},
        {9, 0, {406.4, 700.0}, "ministry's and association's DTH"},
        {10, 4, {1500.0, 1000.0}, "deep foundation, BH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.methods);
        Site s(c.pileKind, c.diameters);
        s.WriteTables();
        std::vector<int> before;
        {
            TableScope calculation;  // as held while the document calculates
            before = s.Run(c.kind);
            s.ZeroTables();
            EXPECT_EQ(s.Run(c.kind), before);
        }
        // Every pile was priced, and the next calculation reads the new files.
        for (int i = 0; i < s.doc.m_BreakdownArray.GetSize(); ++i)
            EXPECT_GT(s.doc.m_BreakdownArray.GetAtOrNull(i)->m_nCostPerPile, 0) << i;
        EXPECT_NE(s.Run(c.kind), before);
    }
}

}  // namespace
