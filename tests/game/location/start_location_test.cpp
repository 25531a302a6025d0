// Where a new game starts: the saved location, else the start-up file's name, else the first
// location.
#include <gtest/gtest.h>

#include <string>

#include "game/location/start_location.h"
#include "support/temp_dir.h"

namespace {

struct StartCase {
    const char* saved;
    const char* file;  // null: no start-up file
    size_t fileSize;
    const char* expected;
};

class StartLocation : public testing::TestWithParam<StartCase> {};

TEST_P(StartLocation, IsChosenInOrder) {
    const StartCase& c = GetParam();
    testing_support::TempDir folder;
    const std::string path = (folder.path() / "startup.txt").string();
    if (c.file) folder.Write("startup.txt", std::string(c.file, c.fileSize));
    EXPECT_EQ(ChooseStartLocation(c.saved, path), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartLocation,
    testing::Values(StartCase{"location2", "location3", 9, "location2"},
                    StartCase{"location2", nullptr, 0, "location2"},
                    StartCase{"", "location3", 9, "location3"},
                    // Editors end the line; the break is no part of the name.
                    StartCase{"", "location3\n", 10, "location3"},
                    StartCase{"", "location3\r\n", 11, "location3"},
                    // Inner blanks are the name's own.
                    StartCase{"", " location 3\n", 12, " location 3"},
                    StartCase{"", "loc\0ation3", 10, "loc"},
                    StartCase{"", "", 0, "location1"},
                    StartCase{"", "\n", 1, "location1"},
                    StartCase{"", nullptr, 0, "location1"}));

TEST(StartLocationFile, AFileTooLongForANameIsReadOnlyAsFarAsANameCanGo) {
    testing_support::TempDir folder;
    folder.Write("startup.txt", std::string(1 << 20, 'a'));
    const std::string name = ChooseStartLocation("", (folder.path() / "startup.txt").string());
    EXPECT_FALSE(name.empty());
    EXPECT_LT(name.size(), size_t(1 << 20));
}

}  // namespace
