#pragma once

#include <string>
#include <string_view>

namespace xj {

// The query password is kept only as a salted Argon2id hash string. "No password" is the hash of
// the empty text, so an empty entry is accepted exactly when no password has been set.
std::string hashQueryPassword(std::string_view password);
bool verifyQueryPassword(std::string_view storedHash, std::string_view typed);

}  // namespace xj
