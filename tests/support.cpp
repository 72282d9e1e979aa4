#include "tests/support.h"

namespace zeb {
com_ptr<IDDDataModel> make_data_model();
}

namespace zeb::testing {

std::unique_ptr<Session> make_session(bool register_all)
{
    auto session = std::make_unique<Session>(make_data_model());
    if (register_all) {
        HRESULT hr = S_OK;
        session->host.quietly([&] { hr = session->init_all(); });
        EXPECT_EQ(hr, S_OK);
    }
    return session;
}

int sweep_failures(const Sweep& sweep)
{
    std::vector<std::string> clean;
    {
        auto session = make_session(false);
        sweep.prepare(*session);
        session->host.clear_log();
        const auto before = session->host.snapshot();
        EXPECT_EQ(sweep.run(*session), S_OK) << "the clean run fails";
        clean = session->host.log_texts();
        EXPECT_NO_LEAKS(session->host, before);
    }
    const int operations = static_cast<int>(clean.size());
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failure at operation " + std::to_string(n) + ": " + clean[static_cast<std::size_t>(n - 1)]);
        auto session = make_session(false);
        sweep.prepare(*session);
        session->host.clear_log();
        const HRESULT code = static_cast<HRESULT>(0x80AB0000u + static_cast<unsigned>(n));
        session->host.fail_operation(n, code);
        const auto before = session->host.snapshot();
        EXPECT_EQ(sweep.run(*session), code);
        const auto seen = session->host.log_texts();
        EXPECT_EQ(seen, std::vector<std::string>(clean.begin(), clean.begin() + n));
        EXPECT_NO_LEAKS(session->host, before);
        if (sweep.after) {
            sweep.after(*session, n);
        }
        if (::testing::Test::HasFailure()) {
            break;  // one failing position tells the story
        }
    }
    return operations;
}

}  // namespace zeb::testing
