// Every table's field list measures exactly its record size, and a writable
// table writes exactly that many bytes.
#include <gtest/gtest.h>

#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_supply14.h"
#include "tanka_support.h"

using namespace testing_support;

namespace {

template <typename T>
class TankaLayout : public ::testing::Test {};

// Deriving from the table lets Measured call Layout through this->, which a base that depends on T
// requires. The probe is opened with FALSE, as it is only measured.
template <typename T>
struct Probe : T {
    Probe() : T(FALSE) {}
    std::size_t Measured() {
        // Layout runs against a measuring RecordIO, so the offset it ends on is the sum of the
        // field sizes the table lists.
        auto io = platform::RecordIO::Measure();
        this->Layout(io);
        return io.Offset();
    }
};

using Tables = ::testing::Types<CNVTankaJinken14, CNVTankaKikaiSon14, CNVTankaKani14, CNVTankaSakkou14,
                                CNVTankaDirectZ14, CNVTankaHKou14, CNVTankaLiner14, CNVTankaSupply14, CNVTankaKoukan14>;
TYPED_TEST_SUITE(TankaLayout, Tables);

TYPED_TEST(TankaLayout, FieldsFillTheRecordExactly) {
    // The host comes first because a table built without a folder takes its set from the profile.
    TestHost host;
    Probe<TypeParam> probe;
    EXPECT_EQ(probe.Measured(), std::size_t(TypeParam::kRecordSize));
    EXPECT_EQ(tanka_test::DefaultFile<TypeParam>(host).size(), std::size_t(TypeParam::kRecordSize));
}

TYPED_TEST(TankaLayout, LongFileIsReadOverAndCutBackOnSave) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/" + TypeParam::kFileName;
    auto built = tanka_test::DefaultFile<TypeParam>(host);
    auto longer = built;
    // 64 filler bytes after a complete record: a save that wrote the record over the start of the
    // file without cutting it would leave them behind.
    longer.resize(built.size() + 64, 0x5A);
    WriteAll(path, longer);
    { TypeParam t(TRUE); }
    EXPECT_EQ(ReadAll(path), built);
}

TYPED_TEST(TankaLayout, GivenFolderIsUsedInsteadOfTheProfile) {
    TestHost host;
    // A second folder outside the host's set, so the two checks below can tell which place was
    // written.
    TempDir other;
    { TypeParam t(TRUE, other.Path()); }
    EXPECT_EQ(ReadAll(other.Sub(TypeParam::kFileName)).size(), std::size_t(TypeParam::kRecordSize));
    EXPECT_FALSE(std::filesystem::exists(host.SetFolder("test") + "/" + TypeParam::kFileName));
    TypeParam none(TRUE, "");
    EXPECT_EQ(none.GetPath(), "");
    EXPECT_FALSE(none.Save());
}

}  // namespace
