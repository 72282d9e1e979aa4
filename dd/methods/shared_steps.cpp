#include "dd/methods/shared_steps.h"

#include "dd/methods/texts.h"

namespace zeb {

void warn_and_add_return_to_normal(Method& m, Chars& text)
{
    m.localize(text, loop_should_be_removed_warning);
    m.acknowledge(text, no_ids);
    m.add_abort_method(u"return_to_normal");
}

void set_up_status_handling(Method& m)
{
    m.set_device_status_action(0xFF, 0);
    m.set_response_codes_action(0);
    m.set_xmtr_device_status_action(0xFF, 0);
    m.set_xmtr_response_codes_action(0);
}

}  // namespace zeb
