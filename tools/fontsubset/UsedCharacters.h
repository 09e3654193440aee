#pragma once
// The characters the game can show: every character of a string or character literal in the
// C++ sources (comments are not shown, so they do not count) and every character of the JSON
// resources, with printable ASCII always included. The font subset is made from this list and a
// test checks the shipped font against it.
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace lp::fontsubset {

/// Code points of the literals in one C++ source text.
std::set<char32_t> LiteralCharacters(const std::string& source);
/// Code points of a UTF-8 text (invalid bytes are skipped).
std::set<char32_t> TextCharacters(const std::string& text);

/// Every used character under `sourceRoot` (src/**/*.h|cpp, resources/**/*.json), each with one
/// file that uses it (relative path), printable ASCII included with no file.
std::map<char32_t, std::string> UsedCharacters(const std::filesystem::path& sourceRoot);

std::string ToUtf8(char32_t c);

}  // namespace lp::fontsubset
