#include "testhost/host_object.h"

#include <gmock/gmock.h>

namespace {

/// Fails any test after which a reference to one of the host's objects is still held.
class LeakedReferenceCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        liveAtStart = testhost::liveHostObjects;
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        EXPECT_EQ(testhost::liveHostObjects, liveAtStart) << "A host object was not released.";
    }

    int32_t liveAtStart = 0;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LeakedReferenceCheck);
    return RUN_ALL_TESTS();
}
