// What the command tests share: a session with every item registered, the host's
// request for one command's attributes, and the command's lists as the host holds them.
#pragma once

#include <algorithm>

#include "standin/commands.h"
#include "tests/support.h"

namespace zeb::testing {

using Lists = std::vector<std::vector<std::string>>;  // request, reply, request, reply, ...

// The value the host holds for a variable, as if read from the device.
void hold_value(Session& session, std::u16string_view name, variant value);

// The device's arrays, and every index variable at the one element they have.
void hold_device(Session& session);

// How often the log holds this call.
inline std::size_t count(const std::vector<std::string>& log, const std::string& call)
{
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), call));
}

class CommandTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = make_session();
    Host& host() { return session->host; }
    standin::CmdAttrs& command_object(std::u16string_view name)
    {
        return registered_object<standin::CmdAttrs>(*session, name);
    }

    // The host's request for the command's attributes; the log holds its calls.
    HRESULT build(std::u16string_view name)
    {
        auto obj = registered<ICmdAttrs>(*session, name);
        host().clear_log();
        return request(*session, &IDDDataModel::ComputeCmdAttrs, bstr(name).get(), obj).hr;
    }

    // On a new session that `hold` readies, builds the command: the diagnostics it posts
    // and its lists, and the build goes on to its codes.
    void expect_build(const std::function<void(Session&)>& hold, std::u16string_view name,
                      const std::vector<std::string>& diagnostics, const Lists& lists)
    {
        session = make_session();
        hold(*session);
        ASSERT_EQ(build(name), S_OK);
        EXPECT_EQ(posted(host()), diagnostics);
        EXPECT_EQ(this->lists(name), lists);
        EXPECT_FALSE(command_object(name).response_codes->entries.empty());
    }

    // Builds the command and checks its code of that value: the kind, and the whole
    // description where one is given.
    void expect_response_code(std::u16string_view name, LONG value, const char* kind, const char* description);

    // The lists of every transaction, as the host holds them.
    Lists lists(std::u16string_view name)
    {
        Lists out;
        for (const auto* transaction : command_object(name).transactions.entries) {
            out.push_back(shown(transaction->request));
            out.push_back(shown(transaction->reply));
        }
        return out;
    }
};

}  // namespace zeb::testing
