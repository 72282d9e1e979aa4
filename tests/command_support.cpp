#include "tests/command_support.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "demo/dump.h"

namespace zeb::testing {

void CommandTest::expect_response_code(std::u16string_view name, LONG value, const char* kind, const char* description)
{
    ASSERT_EQ(build(name), S_OK);
    const auto command = demo::to_json(command_object(name));
    const auto& codes = command["responseCodes"];
    const auto code = std::find_if(codes.begin(), codes.end(), [&](const auto& c) { return c["value"] == value; });
    ASSERT_NE(code, codes.end()) << "no code " << value;
    EXPECT_EQ((*code)["kind"], kind);
    if (description != nullptr) {
        EXPECT_EQ((*code)["description"], description);
    }
}

}  // namespace zeb::testing
