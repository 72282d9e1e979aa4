/*
 * Writes a method's label, and its help only when non-empty, into the host's attributes object and
 * returns a new reference to it.
 */
#include "recipes/method_attrs.h"

#include "com/bstr.h"

namespace zeb {

com_ptr<IMethodAttrs> build_method_attrs(const Context&, IMethodAttrs** obj, const MethodTexts& texts)
{
    auto attrs = com_ptr<IMethodAttrs>::copy_from(*obj);
    check(attrs->put_Label(bstr(texts.label).get()));
    if (!texts.help.empty()) {
        check(attrs->put_Help(bstr(texts.help).get()));
    }
    return attrs;
}

}  // namespace zeb
