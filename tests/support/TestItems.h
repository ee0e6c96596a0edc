#pragma once

#include <string>

#include "catalogue/Catalogue.h"
#include "store/Schema.h"
#include "store/Store.h"

namespace xj::testing {

// Replaces a questionnaire's items with a set the test controls: item k reads "第k题的题干",
// its options "A甲k" … "E甲k", its second line "说明k" and its key text "123".
inline void fillItems(const Store& store, const std::string& id) {
    const CatalogueEntry* entry = findTestById(id);
    const Database& db = store.database();
    db.exec("DROP TABLE IF EXISTS " + id);
    schema::createItemTable(db, id, schema::ItemTableKind::Questionnaire);
    auto insert = db.prepare("INSERT INTO " + id +
                             " (题目, A, B, C, D, E, 二级说明, tp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int k = 1; k <= entry->itemCount; ++k) {
        insert.bind(1, "第" + std::to_string(k) + "题的题干");
        for (int n = 0; n < 5; ++n)
            insert.bind(n + 2, std::string(1, char('A' + n)) + "甲" + std::to_string(k));
        insert.bind(7, "说明" + std::to_string(k)).bind(8, "123");
        insert.run();
        insert.reset();
    }
}

}  // namespace xj::testing
