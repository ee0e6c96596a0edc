#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace xj::content {

// A fault in the content sources; what() names the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the database file from the content folder: validates every source first, then writes
// a new file beside the target and moves it into place, so a failed build never leaves a
// half-written database behind. The About texts of content/about/ are copied beside the database,
// where the About box reads them.
void buildDatabase(const std::filesystem::path& contentDir, const std::filesystem::path& outFile,
                   const std::string& key);

// Markdown to HTML for the rich texts (scoring standards, preface, articles).
std::string markdownToHtml(const std::string& markdown);

}  // namespace xj::content
