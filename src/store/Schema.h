#pragma once

#include <string_view>

#include "store/Database.h"

namespace xj::schema {

// Version of the layout this program reads and writes; kept in PRAGMA user_version.
constexpr int kCurrentVersion = 1;

int version(const Database& db);

// Brings the file up to kCurrentVersion, one transaction per version step. Throws StoreError for
// a file written by a newer program, which this one must not touch.
void upgrade(const Database& db);

// Item tables belong to the content; the builder creates one per test that has items. The test id
// must come from the catalogue, since a table name cannot be a bound parameter.
enum class ItemTableKind { Questionnaire, PictureMatrix, PictureQuestion };
void createItemTable(const Database& db, std::string_view testId, ItemTableKind kind);

}  // namespace xj::schema
