// The two kinds of list a definition holds. A Table: a named constexpr array, one row a
// line, that the definition points at. Builds read a definition long after it is
// written, so its lists must be constant data. A Table is made only while compiling, and
// only from such an array: a braced list, a local array or an array filled at run time in
// its place does not compile, and neither does a definition built in a function from one.
//
//     inline constexpr MenuEntry hot_key_items[] = {
//         {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
//     };
//     inline constexpr Menu MenuAttrs_hot_key{u"Hot key", hot_key_items};
//
// A Few: a short list written inline, held by the definition itself.
#pragma once

#include <array>
#include <concepts>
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

// A short list kept inside the definition, by value, in the order given; its capacity
// is the longest such list, and a longer one does not compile.
template <class T, std::size_t Capacity>
class Few {
public:
    constexpr Few(std::convertible_to<T> auto... items) : m_items{static_cast<T>(items)...}, m_count(sizeof...(items))
    {
        static_assert(sizeof...(items) <= Capacity);
    }
    constexpr const T* begin() const { return m_items.data(); }
    constexpr const T* end() const { return m_items.data() + m_count; }
    constexpr operator std::span<const T>() const { return {begin(), end()}; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_count = 0;
};

}  // namespace zeb
