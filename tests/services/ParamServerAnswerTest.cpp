// The parameter server's answer read from its text alone: which list it carries, where reading
// stops, and which answers count as broken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/NativeParamMessage.h"
#include "services/ParamServerAnswer.h"

namespace lp {
namespace {

using Entries = std::vector<ParamServerAnswer::Entry>;

// Checks the parser without a network or a component. Faults inside the list keep the code and the
// entries read so far, while a fault in the outer object or the code itself yields neither.
TEST(ParamServerAnswerTest, ReadsTheListUpToTheFirstFault) {
    struct Case {
        const char* what;
        std::string body;
        // Empty when no whole number within range could be read, which differs from a code of 0.
        std::optional<long long> code;
        Entries list;
        bool broken;
    };
    // An error code is a valid answer: its list is ignored and broken stays false. A null or
    // missing name or value skips just that element, but a wrong type ends the reading, so "c"
    // after the numeric "b" is lost. 18446744073709551615 exceeds the signed 64-bit maximum of
    // 9223372036854775807. The body cut short gives no code although "code":0 stands before the
    // cut, because the text must be valid JSON as a whole.
    const Case cases[] = {
        {"empty list", R"({"code":0,"dataList":[]})", 0, {}, false},
        {"two texts in order",
         R"({"code":0,"dataList":[{"name":"b","value":"2"},{"name":"a","value":"1"}]})",
         0,
         {{"b", "2"}, {"a", "1"}},
         false},
        {"repeated names are both kept, in order",
         R"({"code":0,"dataList":[{"name":"a","value":"1"},{"name":"a","value":"2"}]})",
         0,
         {{"a", "1"}, {"a", "2"}},
         false},
        {"a null or missing value is skipped",
         R"({"code":0,"dataList":[{"name":"a","value":null},{"name":"b"},{"value":"x"},
             {"name":"c","value":"3"}]})",
         0,
         {{"c", "3"}},
         false},
        {"a numeric value stops the list",
         R"({"code":0,"dataList":[{"name":"a","value":"1"},{"name":"b","value":7},
             {"name":"c","value":"3"}]})",
         0,
         {{"a", "1"}},
         true},
        {"a numeric name stops the list",
         R"({"code":0,"dataList":[{"name":5,"value":"1"}]})",
         0,
         {},
         true},
        {"an element that is not an object stops the list",
         R"({"code":0,"dataList":[{"name":"a","value":"1"},"b"]})",
         0,
         {{"a", "1"}},
         true},
        {"success without a list", R"({"code":0})", 0, {}, true},
        {"a list that is not a list", R"({"code":0,"dataList":{}})", 0, {}, true},
        {"an error code carries nothing",
         R"({"code":3,"dataList":[{"name":"a","value":"1"}]})",
         3,
         {},
         false},
        {"a negative error code", R"({"code":-1})", -1, {}, false},
        {"code as text", R"({"code":"0","dataList":[]})", std::nullopt, {}, true},
        {"code as a fraction", R"({"code":0.5,"dataList":[]})", std::nullopt, {}, true},
        {"code beyond 64 bits", R"({"code":18446744073709551615})", std::nullopt, {}, true},
        {"no code", R"({"dataList":[]})", std::nullopt, {}, true},
        {"not JSON", "<html>502 Bad Gateway</html>", std::nullopt, {}, true},
        {"JSON but not an object", "[0]", std::nullopt, {}, true},
        {"empty body", "", std::nullopt, {}, true},
        {"cut short", R"({"code":0,"dataList":[{"name":"a","val)", std::nullopt, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParamServerAnswer a = ParamServerAnswer::Parse(c.body);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.dataList, c.list);
        EXPECT_EQ(a.broken, c.broken);
        // The error text and the flag go together: a text is present exactly when the answer is
        // broken.
        EXPECT_EQ(a.error.empty(), !c.broken);
    }
}

TEST(NativeParamMessageTest, SplitsPairsAtAmpersandsAndTheFirstEqualsSign) {
    struct Case {
        const char* message;
        std::map<std::string, std::string> params;
    };
    const Case cases[] = {
        {"", {}},
        {"GamePlaqueTime=30", {{"GamePlaqueTime", "30"}}},
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&a=2", {{"a", "2"}}},
        {"a=&b", {{"a", ""}}},
        {"=x&&c=3&", {{"c", "3"}}},
        {"url=https://x/?p=1", {{"url", "https://x/?p=1"}}},
        {"名字=珑珀", {{"名字", "珑珀"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativeParamMessage::Parse(c.message).params, c.params) << c.message;
}

// The whole text has to be the number, so a leading space, a trailing "s" or a fraction gives no
// value instead of a partial 15 or 1. 99999999999 is made of digits only but exceeds the 32-bit
// maximum of 2147483647.
TEST(NativeParamMessageTest, OnlyWholeIntegersInRangeAreNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Each element names its type because a loop over a braced list has to deduce one common type
    // from the elements.
    for (const Case& c :
         {Case{"15", 15}, Case{"-3", -3}, Case{"0", 0}, Case{"", std::nullopt},
          Case{"1.5", std::nullopt}, Case{"15s", std::nullopt}, Case{" 15", std::nullopt},
          Case{"abc", std::nullopt}, Case{"99999999999", std::nullopt}})
        EXPECT_EQ(NativeParamMessage::ParseInt(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace lp
