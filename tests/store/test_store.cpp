/*
 * Checks Store and the query-password hashing against a temporary program's encrypted database.
 * StoreTest gives every test a new TempProgram and a Store opened on it. The tests cover text
 * holding SQL quote and wildcard characters, the single profile row, grouping of results by
 * second, the fixed content texts, password hashing, failures when opening the file, and the
 * schema version check.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/PasswordHash.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "TempProgram.h"

namespace xj {
namespace {

using testing::TempProgram;

class StoreTest : public ::testing::Test {
protected:
    // Declared before store, so it is constructed first and openStore has a program to open.
    TempProgram program;
    Store store = program.openStore();
};

// Names and keywords with SQL's quote and wildcard characters must behave as plain text.
class AwkwardText : public StoreTest, public ::testing::WithParamInterface<const char*> {};

// Saves the awkward name's row next to another person's row. Listing test209 returns both, with
// this row first and titled from the test table. The exact second is needed to find the row, and
// deleting it reports one row with the other one left.
TEST_P(AwkwardText, ResultSavesListsFindsAndDeletes) {
    const std::string name = GetParam();
    store.saveResult({name, "test209", "2024-03-01 10:20:30", "12#" + name, {}});
    store.saveResult({"其他人", "test209", "2024-03-01 10:20:30", "1#2", {}});

    auto rows = store.listResults("test209");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, name);
    EXPECT_EQ(rows[0].resultText, "12#" + name);
    EXPECT_EQ(rows[0].testName, "时间管理自我诊断");

    EXPECT_TRUE(store.hasResult("2024-03-01 10:20:30", name));
    EXPECT_FALSE(store.hasResult("2024-03-01 10:20:31", name));
    EXPECT_EQ(store.deleteResult(name, "test209", "2024-03-01 10:20:30"), 1);
    EXPECT_EQ(store.listResults(std::nullopt).size(), 1u);
}

// The awkward name round-trips through the profile, and used as a test title it finds no
// description or texts.
TEST_P(AwkwardText, ProfileRoundTripsAndLookupsFindNothing) {
    const std::string name = GetParam();
    store.saveProfile({name, "女", "城市", "1990-12-31"});
    auto profile = store.loadProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, name);
    EXPECT_FALSE(store.testDescription(name));
    EXPECT_FALSE(store.testTexts(name));
}

INSTANTIATE_TEST_SUITE_P(Names, AwkwardText,
                         ::testing::Values("O'Brien", "张'三", "100%", "a_b", "#1#",
                                           "\"引号\"", "x' OR '1'='1", "李四--", "%_"));

// A second save replaces the first instead of adding a row, so userinfo keeps exactly one row.
TEST_F(StoreTest, ProfileIsAddedOnceThenChanged) {
    EXPECT_FALSE(store.loadProfile());
    store.saveProfile({"小明", "男", "农村", "2008-05-01"});
    store.saveProfile({"小红", "女", "城市", "2009-06-02"});
    auto profile = store.loadProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name, "小红");
    EXPECT_EQ(profile->birthDate, "2009-06-02");
    auto count = store.database().prepare("SELECT count(*) FROM userinfo");
    count.next();
    EXPECT_EQ(count.integer(0), 1);
}

// Deleting by name, test and second removes both rows of that second and keeps the later one.
TEST_F(StoreTest, RowsOfTheSameSecondGoTogether) {
    for (int i = 0; i < 2; ++i) store.saveResult({"小明", "test209", "2024-03-01 10:20:30", "1", {}});
    store.saveResult({"小明", "test209", "2024-03-01 10:20:31", "2", {}});
    EXPECT_EQ(store.deleteResult("小明", "test209", "2024-03-01 10:20:30"), 2);
    EXPECT_EQ(store.listResults("test209").size(), 1u);
}

// A result whose test id is not among the known tests is left out of the listing.
TEST_F(StoreTest, ListLeavesOutRowsOfUnknownTests) {
    store.saveResult({"小明", "test999", "2024-03-01 10:20:30", "1", {}});
    store.saveResult({"小明", "test305", "2024-03-01 10:20:31", "2", {}});
    auto rows = store.listResults(std::nullopt);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].testId, "test305");
}

// The file carries 36 tests starting at test101 and category texts for 0 to 6 only.
TEST_F(StoreTest, ContentTextsAreThere) {
    auto names = store.testNames();
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names.front().id, "test101");
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(store.categoryText(k)) << k;
    EXPECT_FALSE(store.categoryText(7));
    EXPECT_TRUE(store.testDescription("症状自评（SCL-90）"));
    EXPECT_TRUE(store.prefaceText());
}

TEST_F(StoreTest, NewFileHasNoPasswordAndTheHashRoundTrips) {
    // A new file's hash accepts only the empty password, not even a single space.
    EXPECT_TRUE(verifyQueryPassword(store.queryPasswordHash(), ""));
    EXPECT_FALSE(verifyQueryPassword(store.queryPasswordHash(), " "));

    store.setQueryPasswordHash(hashQueryPassword("秘密'pass☆"));
    std::string stored = store.queryPasswordHash();
    EXPECT_EQ(stored.find("秘密"), std::string::npos) << "the password must not be kept as text";
    // rfind from position 0 checks that the stored hash starts with the argon2id prefix.
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(verifyQueryPassword(stored, "秘密'pass☆"));
    EXPECT_FALSE(verifyQueryPassword(stored, "秘密'pass"));
    EXPECT_FALSE(verifyQueryPassword(stored, ""));
}

TEST(PasswordHash, IsSaltedAndRejectsGarbage) {
    // Two hashes of the same text differ, so each carries its own salt. Malformed, empty and
    // oversized hashes verify as false.
    EXPECT_NE(hashQueryPassword("abc"), hashQueryPassword("abc"));
    EXPECT_FALSE(verifyQueryPassword("☆", ""));
    EXPECT_FALSE(verifyQueryPassword("", ""));
    EXPECT_FALSE(verifyQueryPassword(std::string(500, 'x'), ""));
}

TEST_F(StoreTest, MissingPasswordRowIsReported) {
    // Without the pwd row, reading and writing the hash both throw StoreError.
    store.database().exec("DELETE FROM pwd");
    EXPECT_THROW(store.queryPasswordHash(), StoreError);
    EXPECT_THROW(store.setQueryPasswordHash(hashQueryPassword("")), StoreError);
}

TEST(OpeningTheFile, FailuresNameTheFile) {
    TempProgram program;
    const std::string path = program.database().string();

    // A wrong key fails with a message naming the path. A file filled with 8192 identical bytes
    // fails too, and once the file is removed opening fails without creating it.
    try {
        Store::open(path, "wrongkeyxxxx");
        FAIL() << "a wrong key must not open the file";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }

    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
    EXPECT_THROW(Store::open(path, kDefaultDatabaseKey), StoreError);

    std::filesystem::remove(path);
    try {
        Store::open(path, kDefaultDatabaseKey);
        FAIL() << "a missing file must not be created";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(OpeningTheFile, PlainSqliteCannotReadIt) {
    TempProgram program;
    std::ifstream in(program.database(), std::ios::binary);
    // Compares the first 16 bytes with the plain SQLite header, so the file cannot be read as an
    // ordinary SQLite database.
    std::string head(16, '\0');
    in.read(head.data(), 16);
    EXPECT_NE(head, std::string("SQLite format 3\0", 16));
}

TEST_F(StoreTest, SchemaIsCurrentAndRefusesNewerFiles) {
    // A current file upgrades as a no-op, while a user_version newer than the code knows makes
    // upgrade throw.
    EXPECT_EQ(schema::version(store.database()), schema::kCurrentVersion);
    schema::upgrade(store.database());  // nothing to do, nothing fails
    store.database().exec("PRAGMA user_version = 99");
    EXPECT_THROW(schema::upgrade(store.database()), StoreError);
}

}  // namespace
}  // namespace xj
