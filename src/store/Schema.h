#pragma once

#include <string_view>
#include <vector>

#include "store/Database.h"

namespace xj::schema {

// Version of the layout this program reads and writes; kept in PRAGMA user_version.
constexpr int kCurrentVersion = 1;

int version(const Database& db);

// Brings the file up to kCurrentVersion, one transaction per version step. Throws StoreError for
// a file written by a newer program, which this one must not touch.
void upgrade(const Database& db);

// The age columns of an IQ norm table ("T16", "T17", "TIQtest103"); empty for any other name.
std::vector<int> normAgeColumns(std::string_view table);

// Item tables belong to the content; the builder creates one per test that has items. The test id
// must come from the catalogue, since a table name cannot be a bound parameter.
enum class ItemTableKind { Questionnaire, PictureMatrix, PictureQuestion };
void createItemTable(const Database& db, std::string_view testId, ItemTableKind kind);

}  // namespace xj::schema
