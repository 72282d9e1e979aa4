// A list of a definition: a named constexpr array, one row a line, that the definition
// points at. Builds read a definition long after it is written, so its lists must be
// constant data. A Table is made only while compiling, and only from such an array: a
// braced list, a local array or an array filled at run time in its place does not
// compile, and neither does a definition built in a function from one.
//
//     inline constexpr MenuEntry hot_key_items[] = {
//         {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
//     };
//     inline constexpr Menu MenuAttrs_hot_key{u"Hot key", hot_key_items};
#pragma once

#include <cstddef>
#include <span>

namespace zeb {

template <class T>
class Table {
public:
    constexpr Table() = default;  // no rows

    // Only a static array's address is a constant, and a row can be read while compiling
    // only from an array declared constexpr, whose rows point at constant data alone.
    template <std::size_t N>
    consteval Table(const T (&rows)[N]) : m_rows(rows)
    {
        [[maybe_unused]] const T first = rows[0];
    }

    constexpr const T* begin() const { return m_rows.data(); }
    constexpr const T* end() const { return m_rows.data() + m_rows.size(); }
    constexpr operator std::span<const T>() const { return m_rows; }

private:
    std::span<const T> m_rows;
};

}  // namespace zeb
