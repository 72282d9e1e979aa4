// How arguments appear in the call log: texts quoted, Booleans as True/False,
// variants with their type, objects by what they name.
#pragma once

#include <string>

#include "com/bstr.h"

namespace zeb::standin {

std::string quote_text(std::u16string_view text);
inline std::string text_arg(BSTR text) { return quote_text(bstr_view(text)); }
inline std::string text_arg(const BSTR* text) { return text == nullptr ? "null" : text_arg(*text); }
std::string number_arg(long long value);
template <class T>
std::string number_arg(const T* value)
{
    return value == nullptr ? "null" : number_arg(static_cast<long long>(*value));
}
std::string bool_arg(VARIANT_BOOL value);
std::string variant_arg(const VARIANT* value);
std::string object_arg(IUnknown* object);
template <class I>
std::string object_arg(I* const* object)
{
    return object == nullptr ? "null" : object_arg(static_cast<IUnknown*>(*object));
}
std::string interface_name(REFIID iid);

}  // namespace zeb::standin
