/*
 * Turns a response body into an answer object, reporting malformed JSON as a fault instead of
 * throwing. Parse checks the outer object and the code, then lets ReadDataList fill the list. List
 * faults show only in `broken` and `error`: `code` keeps its 0, so succeeded() can be true while
 * the list is cut short, and a caller has to look at both.
 */
#include "services/ParamServerAnswer.h"

#include "core/Json.h"

namespace lp {

namespace {
/// "name" or "value" of a list element: nothing when null or missing, a fault when not a text.
bool ReadText(const Json& element, const char* key, std::optional<std::string>& out,
              std::string& error) {
    const auto it = element.find(key);
    if (it == element.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

void ReadDataList(const Json& root, ParamServerAnswer& answer) {
    const auto list = root.find("dataList");
    if (list == root.end() || !list->is_array()) {
        answer.broken = true;
        answer.error = "\"dataList\" is not a list";
        return;
    }
    for (const Json& element : *list) {
        if (!element.is_object()) {
            answer.broken = true;
            answer.error = "a \"dataList\" element is not an object";
            return;
        }
        std::optional<std::string> name, value;
        if (!ReadText(element, "name", name, answer.error) ||
            !ReadText(element, "value", value, answer.error)) {
            answer.broken = true;
            return;
        }
        if (name && value) answer.dataList.emplace_back(std::move(*name), std::move(*value));
    }
}
}  // namespace

ParamServerAnswer ParamServerAnswer::Parse(std::string_view body) {
    ParamServerAnswer answer;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into a fault.
    const Json root = Json::parse(body.begin(), body.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        answer.broken = true;
        answer.error = "not a JSON object";
        return answer;
    }
    const auto code = root.find("code");
    // An unsigned number also counts as an integer here, so the second test rejects values such as
    // 9223372036854775808 that do not fit a long long.
    if (code == root.end() || !code->is_number_integer() ||
        (code->is_number_unsigned() && code->get<unsigned long long>() > 0x7fffffffffffffffULL)) {
        answer.broken = true;
        answer.error = "\"code\" is not an integer";
        return answer;
    }
    answer.code = code->get<long long>();
    // A nonzero code is still a well-formed answer: `broken` stays false and the list stays empty.
    if (*answer.code == 0) ReadDataList(root, answer);
    return answer;
}

}  // namespace lp
