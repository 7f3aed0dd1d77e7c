// The floor validator over the generated floor files of every floor, and
// on small fixtures where it must find a fault.
#include <gtest/gtest.h>

#include <string>

#include "tools/floorcheck/floor_check.h"

namespace {

TEST(FloorCheck, EveryFloorIsSound) {
    const std::vector<std::string> problems = CheckAllFloors(std::string(TEST_BINARY_DIR) + "/bin/data");
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(FloorCheck, AFloorOfRockIsReportedEverywhere) {
    // A directory without floor files reads as solid rock.
    const std::vector<std::string> problems = CheckFloor(2, std::string(TEST_BINARY_DIR) + "/no-such-dir");
    ASSERT_FALSE(problems.empty());
    bool rock = false, unreached = false;
    for (const std::string& p : problems) {
        rock |= p.find("on rock") != std::string::npos;
        unreached |= p.find("cannot be reached") != std::string::npos;
    }
    EXPECT_TRUE(rock);
    EXPECT_TRUE(unreached);
}

TEST(FloorCheck, AFloorWithoutAListIsReported) {
    EXPECT_FALSE(CheckFloor(35, std::string(TEST_BINARY_DIR) + "/bin/data").empty());
}

}  // namespace
