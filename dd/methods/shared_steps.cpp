/*
 * Carries out the steps that several method bodies share: the opening loop warning together with
 * its abort method, the four status-handling set-up calls in whatever order the caller lists them,
 * a send that takes the error exit on any nonzero response code, and a yes/no question.
 */
#include "dd/methods/shared_steps.h"

#include "dd/methods/texts.h"

namespace zeb::dd {

void warn_and_add_return_to_normal(Method& m, Chars& text)
{
    m.localize(text, loop_should_be_removed_warning);
    m.acknowledge(text, no_ids);
    m.add_abort_method(u"return_to_normal");
}

void set_up_status_handling(Method& m, std::initializer_list<StatusAction> order)
{
    constexpr BYTE whole_status_byte = 0xFF;
    constexpr LONG action = 0;
    // The calls run in the order of `order`, and a repeated entry makes its call twice.
    for (const StatusAction call : order) {
        switch (call) {
            case device_status:
                m.set_device_status_action(whole_status_byte, action);
                break;
            case response_codes:
                m.set_response_codes_action(action);
                break;
            case xmtr_device_status:
                m.set_xmtr_device_status_action(whole_status_byte, action);
                break;
            case xmtr_response_codes:
                m.set_xmtr_response_codes_action(action);
                break;
        }
    }
}

void send_or_abort(Method& m, LONG command, Chars& status, Chars& text)
{
    m.send(command, status);
    if (m.response_code(status) != 0) {
        m.abort_on_error(command, m.response_code(status), text);
    }
}

Long ask_yes_no(Method& m, Chars& text, Chars& options, std::u16string_view question, Ids ids)
{
    m.localize(text, question);
    m.localize(options, yes_no);
    // Returns the index in the yes_no list, so 0 means Yes and 1 means No.
    return m.select_from_list(text, ids, options);
}

}  // namespace zeb::dd
