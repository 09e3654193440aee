/*
 * Gathers the code points found in C++ literals and JSON text. UsedCharacters walks two
 * directories and reads each matching file whole; C++ goes through LiteralCharacters, a byte-level
 * state machine, and JSON straight to TextCharacters. Both end in AddText, which decodes UTF-8
 * into an ordered set, while ToUtf8 turns a code point back into bytes.
 */
#include "tools/fontsubset/UsedCharacters.h"

#include <fstream>
#include <sstream>

namespace lp::fontsubset {

namespace {
// A file that cannot be opened gives an empty string, so it adds no characters.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Decodes one UTF-8 sequence at s[i]; advances i. 0 for a byte that starts no valid sequence.
char32_t Decode(const std::string& s, size_t& i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    // Stepping a single byte lets decoding resume at the very next one.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. C3
    // A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// The loop needs no increment because Decode moves i by at least one byte on every path. The 0x20
// limit drops control characters and Decode's 0 together.
void AddText(const std::string& text, std::set<char32_t>& out) {
    for (size_t i = 0; i < text.size();)
        if (char32_t c = Decode(text, i); c >= 0x20) out.insert(c);
}
}  // namespace

std::set<char32_t> TextCharacters(const std::string& text) {
    std::set<char32_t> out;
    AddText(text, out);
    return out;
}

std::set<char32_t> LiteralCharacters(const std::string& src) {
    enum class State { Code, String, Char, LineComment, BlockComment };
    State st = State::Code;
    std::string literals;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i], next = i + 1 < src.size() ? src[i + 1] : '\0';
        switch (st) {
            case State::Code:
                // Taking both characters of the opener keeps a block comment's first star from
                // also counting as part of its closing pair.
                if (c == '/' && next == '/')
                    st = State::LineComment, ++i;
                else if (c == '/' && next == '*')
                    st = State::BlockComment, ++i;
                else if (c == '"')
                    st = State::String;
                else if (c == '\'' &&
                         !(i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]))))
                    st = State::Char;  // not a digit separator (1'000)
                break;
            case State::String:
            case State::Char:
                if (c == '\\') {
                    ++i;  // an escape: the next byte is not the literal's end
                } else if ((st == State::String && c == '"') || (st == State::Char && c == '\'') ||
                           c == '\n') {
                    st = State::Code;
                    // The separator keeps an incomplete UTF-8 sequence at the end of one literal
                    // from joining the bytes of the next. AddText drops it again as a control
                    // character.
                    literals += '\n';
                } else {
                    literals += c;
                }
                break;
            case State::LineComment:
                if (c == '\n') st = State::Code;
                break;
            case State::BlockComment:
                if (c == '*' && next == '/') st = State::Code, ++i;
                break;
        }
    }
    return TextCharacters(literals);
}

std::map<char32_t, std::string> UsedCharacters(const std::filesystem::path& root) {
    std::map<char32_t, std::string> used;
    // ASCII must go in first: emplace leaves existing keys alone, so these keep their empty file
    // name, and other characters keep the first file that had them.
    for (char32_t c = 0x20; c < 0x7F; ++c) used[c] = "";
    auto note = [&](const std::set<char32_t>& chars, const std::filesystem::path& file) {
        for (char32_t c : chars) used.emplace(c, std::filesystem::relative(file, root).string());
    };
    for (const char* dir : {"src", "resources"}) {
        std::error_code ec;
        // A directory that cannot be opened sets ec and is skipped; an error while advancing ends
        // that directory's walk without an exception.
        for (auto it = std::filesystem::recursive_directory_iterator(root / dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::filesystem::path& p = it->path();
            const std::string ext = p.extension().string();
            if (ext == ".h" || ext == ".cpp")
                note(LiteralCharacters(ReadFile(p)), p);
            else if (ext == ".json")
                note(TextCharacters(ReadFile(p)), p);
        }
    }
    return used;
}

std::string ToUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace lp::fontsubset
