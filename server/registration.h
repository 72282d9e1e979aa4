// Registration of the DD items with the host's data model, in catalogue order.
#pragma once

#include <string_view>

#include "host/kinds.h"
#include "recipes/context.h"

namespace zeb {

// One procedure per Init operation, named in host/kinds.h.
#define ZEB_DECLARE_REGISTRATION(init, procedure, rows) \
    void procedure(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
ZEB_INIT_OPERATIONS(ZEB_DECLARE_REGISTRATION)
#undef ZEB_DECLARE_REGISTRATION

}  // namespace zeb
