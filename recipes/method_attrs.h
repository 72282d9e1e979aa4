// The method attributes recipe: a method's label, and its help where it has one.
#pragma once

#include <string_view>

#include "recipes/context.h"

namespace zeb {

// A method's label and help as the host shows them; an empty help means the method
// has none, and the builder then puts none.
struct MethodTexts {
    std::u16string_view label;
    std::u16string_view help = {};
};

com_ptr<IMethodAttrs> build_method_attrs(const Context& context, IMethodAttrs** obj, const MethodTexts& texts);

}  // namespace zeb
