#pragma once

#include <cstdint>
#include <string>

namespace xj {

// The tester's profile and stored query password as read at start-up.
struct CurrentUser {
    std::string userName;  // empty: no profile entered yet
    std::string sex;
    std::string household;
    std::int16_t age = 0;
    std::string birthDate;      // "yyyy-MM-dd"
    std::string queryPassword;  // the stored Argon2id hash string
};

// What the windows hand one another during a run. One instance lives in the application and is
// passed to every window by reference; nothing of it is stored as such.
struct SharedState {
    CurrentUser currentUser;
    std::string currentTestId;    // "test" and three digits
    std::string currentTestName;  // catalogue display name
    std::int16_t itemCount = 0;
    std::string resultText;  // "#"-separated score text of the current result
    bool queryPassOk = false;
    bool showSavedResult = false;
};

}  // namespace xj
