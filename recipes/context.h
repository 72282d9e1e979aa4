// What every builder and method body receives first: the request's two context objects.
//
// The rule every recipe follows: the host must see exactly the calls, values, texts and
// order that the device description gives. A repeated read or a re-fetch is part of that:
// a value read twice, a sub-object fetched anew for each operation, a sink fetched for
// each diagnostic, an object queried for the interface it is already held as are calls
// the host sees, so such code is deliberate however redundant it looks. A comment that
// gives an order gives it for this reason.
#pragma once

#include "com/ptr.h"
#include "host/host.h"

namespace zeb {

// The request's Kernel and ComponentModel, held for the length of the call.
struct Context {
    com_ptr<IKernel> kernel;
    com_ptr<IComponentModel> model;
};

}  // namespace zeb
