#include "tests/command_support.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "demo/dump.h"

namespace zeb::testing {

void hold_value(Session& session, std::u16string_view name, variant value)
{
    auto& object = registered_object<standin::VarAttrs>(session, name);
    object.built = true;
    object.value = std::move(value);
}

void hold_device(Session& session)
{
    static const char16_t* const index_variables[] = {
        u"transmitter_variable_code_1", u"transmitter_variable_code_2", u"transmitter_variable_code_3",
        u"transmitter_variable_code_4", u"transmitter_variable_code",   u"primary_variable_code",
        u"device_variable_trim_code",
    };
    // The index variables are set to UI1 0 after the device's arrays are held, so each selects the
    // element 0 the arrays have.
    hold_device_variable_0(session);
    for (const char16_t* name : index_variables) {
        hold_value(session, name, variant::ui1(0));
    }
}

void CommandTest::expect_response_code(std::u16string_view name, LONG value, const char* kind, const char* description)
{
    ASSERT_EQ(build(name), S_OK);
    const auto command = demo::to_json(command_object(name));
    const auto& codes = command["responseCodes"];
    // The first code whose value matches is checked. The assert ends the check when the command
    // lacks that code.
    const auto code = std::find_if(codes.begin(), codes.end(), [&](const auto& c) { return c["value"] == value; });
    ASSERT_NE(code, codes.end()) << "no code " << value;
    EXPECT_EQ((*code)["kind"], kind);
    // A null description skips the text check, for rows whose text another row already checks.
    if (description != nullptr) {
        EXPECT_EQ((*code)["description"], description);
    }
}

}  // namespace zeb::testing
