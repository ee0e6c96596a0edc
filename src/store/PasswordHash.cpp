/*
 * Hashes and checks the query password using libsodium's Argon2id string format, which stores the
 * salt and cost inside the returned text.
 */
#include "store/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

#include "store/Database.h"

namespace xj {

namespace {

// sodium_init returns a negative value only on failure and may be called repeatedly, so each
// function calls it first.
void initSodium() {
    if (sodium_init() < 0) throw StoreError("密码库初始化失败");
}

}  // namespace

std::string hashQueryPassword(std::string_view password) {
    initSodium();
    char hash[crypto_pwhash_STRBYTES];
    // The interactive limits are written into the hash string; verification reads them back from
    // it.
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw StoreError("内存不足，无法计算密码摘要");
    return hash;
}

bool verifyQueryPassword(std::string_view storedHash, std::string_view typed) {
    initSodium();
    // crypto_pwhash_str_verify needs a terminated string of at most STRBYTES.
    if (storedHash.size() >= crypto_pwhash_STRBYTES) return false;
    // The copy supplies the terminating NUL that c_str needs.
    std::string hash(storedHash);
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace xj
