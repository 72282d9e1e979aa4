// The write of parameter p00: one of its four lower decimal digits is picked from a list
// and set from a second one, and the code is written to the device in programming mode.
#include "dd/methods/methods.h"
#include "dd/methods/shared_steps.h"

namespace zeb::dd {

namespace {

// clang-format off
// The fields of p00, thousands digit first: the second list and how many of its entries
// set the digit (the entry's index becomes the digit).
struct Field {
    std::u16string_view prompt;
    std::u16string_view options;
    LONG values;
};
constexpr Field fields[] = {
    {u"Temperature dimension", u"°C; °F;",                                              2},
    {u"Measurement system",    u"EU; US",                                               2},
    {u"Unit",                  u"m; cm; mm",                                            3},
    {u"Operation mode",        u"Liquid (1 level); Solid; Liquid interface measurement", 3},
};
// clang-format on

}  // namespace

void MethodBody_cmd_130(Method& m)
{
    auto& x0 = m.long_int(u"x0");
    auto& x1 = m.long_int(u"x1");
    auto& x2 = m.long_int(u"x2");
    auto& x3 = m.long_int(u"x3");
    auto& x_result = m.long_int(u"x_result");
    auto& choice = m.long_int(u"choice");
    auto& choice1 = m.long_int(u"choice1");
    auto& p00_mask = m.long_int(u"p00_mask");
    Long* const digits[] = {&x0, &x1, &x2, &x3};

    m.send_command(131);
    // Read only once command 131 has brought the device's value in: what the host held
    // before may be stale, and its digits would be written back.
    p00_mask = m.get_int_value(u"p00");
    x0 = (p00_mask / 1000) % 10;
    x1 = (p00_mask / 100) % 10;
    x2 = (p00_mask / 10) % 10;
    x3 = p00_mask % 10;
    m.get_long();
    set_up_status_handling(m, {response_codes, device_status, xmtr_response_codes, xmtr_device_status});
    m.add_abort_method(u"exit_method");
    choice = m.select_from_list(u"Choose parameter to edit", no_ids,
                                u"Temperature dimention; Measurement system; Unit; Operation mode");
    if (choice >= 0 && choice <= 3) {
        const Field& field = fields[choice.value];
        choice1 = m.select_from_list(field.prompt, no_ids, field.options);
        if (choice1 >= 0 && choice1 < field.values) {
            *digits[choice.value] = choice1;
        }
    }
    // The digits above the four fields are kept as read.
    x_result = p00_mask / 10000 * 10000 + x0 * 1000 + x1 * 100 + x2 * 10 + x3;
    m.assign_int(u"p00", to_integer(x_result));
    m.send_command_trans(130, 0);
    m.send_command_trans(132, 0);
    m.send_command_trans(130, 1);
    m.send_command(3);
    m.send_command(2);
    m.send_command(1);
    m.process_abort();
}

}  // namespace zeb::dd
