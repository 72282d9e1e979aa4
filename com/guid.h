// Interface and class ids: written once as text, parsed at compile time, and
// attached to each interface through iid_of<I> (GCC on Linux has no __uuidof).
#pragma once

#include <string>
#include <string_view>

#include "com/platform.h"

namespace zeb {

namespace detail {
constexpr unsigned hex_digit(char c)
{
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    throw "not a hexadecimal digit";  // a compile-time error in a constant expression
}

constexpr unsigned long long hex_value(std::string_view text, std::size_t pos, std::size_t digits)
{
    unsigned long long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = value * 16 + hex_digit(text[pos + i]);
    }
    return value;
}
}  // namespace detail

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces.
constexpr GUID make_guid(std::string_view text)
{
    if (!text.empty() && text.front() == '{') {
        text = text.substr(1, text.size() - 2);
    }
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        throw "malformed GUID";
    }
    GUID g{};
    g.Data1 = static_cast<std::uint32_t>(detail::hex_value(text, 0, 8));
    g.Data2 = static_cast<std::uint16_t>(detail::hex_value(text, 9, 4));
    g.Data3 = static_cast<std::uint16_t>(detail::hex_value(text, 14, 4));
    g.Data4[0] = static_cast<std::uint8_t>(detail::hex_value(text, 19, 2));
    g.Data4[1] = static_cast<std::uint8_t>(detail::hex_value(text, 21, 2));
    for (int i = 0; i < 6; ++i) {
        g.Data4[2 + i] = static_cast<std::uint8_t>(detail::hex_value(text, 24 + 2 * static_cast<std::size_t>(i), 2));
    }
    return g;
}

// Upper-case braced form, as the registry and type libraries write it.
std::string to_string(const GUID& g);

template <class I>
struct interface_id;  // specialised once per interface by ZEB_DECLARE_IID

template <class I>
inline constexpr GUID iid_of = interface_id<I>::value;

}  // namespace zeb

#define ZEB_DECLARE_IID(Interface, text)                    \
    template <>                                             \
    struct zeb::interface_id<Interface> {                   \
        static constexpr GUID value = zeb::make_guid(text); \
    }

ZEB_DECLARE_IID(IUnknown, "00000000-0000-0000-C000-000000000046");
ZEB_DECLARE_IID(IDispatch, "00020400-0000-0000-C000-000000000046");
ZEB_DECLARE_IID(IClassFactory, "00000001-0000-0000-C000-000000000046");
ZEB_DECLARE_IID(IEnumVARIANT, "00020404-0000-0000-C000-000000000046");
ZEB_DECLARE_IID(IPicture, "7BF80980-BF32-101A-8BBB-00AA00300CAB");
ZEB_DECLARE_IID(IPictureDisp, "7BF80981-BF32-101A-8BBB-00AA00300CAB");
