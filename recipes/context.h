// What every builder and method body receives first: the request's two context objects.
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
