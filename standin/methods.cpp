/*
 * Records a method's label and help through logged host operations; each call replaces the earlier
 * text.
 */
#include "standin/methods.h"

#include "standin/arguments.h"

namespace zeb::standin {

HRESULT STDMETHODCALLTYPE MethodAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE MethodAttrs::put_Help(BSTR text) noexcept
{
    return op(name_of("put_Help"), {text_arg(text)}, [&] { help = text_of(text); });
}

}  // namespace zeb::standin
