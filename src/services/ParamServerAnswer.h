#pragma once
// The parameter server's answer, read from its body text alone (no state, no log), so the
// rules can be tested and fuzzed apart from the request:
//
//   {"code":0,"dataList":[{"name":"QNShareTextList","value":"..."}, ...]}
//
// "code" 0 is success and carries the list; any other integer is an error code. Each element's
// "name" and "value" must be strings; an element where either is null or missing is skipped.
// Reading stops at the first fault, keeping the elements read before it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lp {

struct ParamServerAnswer {
    using Entry = std::pair<std::string, std::string>;

    /// The integer "code", when the body is a JSON object with one.
    std::optional<long long> code;
    /// With code 0: the (name, value) pairs of "dataList" in order, up to a fault.
    std::vector<Entry> dataList;
    /// Reading failed somewhere: not JSON, "code" not an integer, a bad list or element.
    bool broken = false;
    /// What failed, for the log.
    std::string error;

    bool succeeded() const { return code && *code == 0; }

    static ParamServerAnswer Parse(std::string_view body);
};

}  // namespace lp
