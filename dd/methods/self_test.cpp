// The self test: command 41, a wait, then the device's additional status until it is
// no longer busy, at most five times.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"

namespace zeb::dd {

namespace {

// The response code of the additional-status request while the self test still runs.
constexpr BYTE busy = 32;
// The command that the additional-status request exchanges with the device.
constexpr LONG read_additional_status = 48;

}  // namespace

void MethodBody_Self_Test_Method(Method& m)
{
    auto& number_of_retries = m.long_int(u"number_of_retries");
    auto& status = m.chars(u"status", 3);
    auto& xmtr_status = m.chars(u"xmtr_status", 25);

    set_up_status_handling(m, {device_status});
    number_of_retries = 0;
    m.acknowledge(u"About to perform self test", no_ids);
    m.send(41, status);
    const BYTE rc = m.response_code(status);
    if (rc != 0) {
        // The device refused to start its test: there is nothing to wait for.
        m.display_response_status(41, rc);
        return;
    }
    m.delay(15, u"Performing self test", no_ids);
    Long polls_before;
    do {
        m.get_more_status(status, xmtr_status);
        polls_before = number_of_retries;
        number_of_retries = polls_before + 1;
    } while (m.response_code(status) == busy && polls_before < 4);
    const BYTE last = m.response_code(status);
    if (last == busy) {
        m.put_message(u"Aborting test. Device may be stuck in self test", no_ids);
    } else if (last != 0) {
        // An error is no pass.
        m.display_response_status(read_additional_status, last);
    } else {
        m.acknowledge(u"Self test passed", no_ids);
    }
}

}  // namespace zeb::dd
