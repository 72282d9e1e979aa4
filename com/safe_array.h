// Owner of one automation array of 32-bit integers, indexes 0 to n-1. An index outside
// the array is a failure with DISP_E_BADINDEX, never a stray write.
#pragma once

#include <utility>

#include "com/error.h"

namespace zeb {

class long_array {
public:
    explicit long_array(ULONG count) : m_array(SafeArrayCreateVector(VT_I4, 0, count))
    {
        if (m_array == nullptr) {
            throw_hresult(E_OUTOFMEMORY);
        }
    }
    long_array(const long_array&) = delete;
    long_array& operator=(const long_array&) = delete;
    ~long_array() { SafeArrayDestroy(m_array); }

    ULONG size() const noexcept { return m_array->rgsabound[0].cElements; }

    LONG& operator[](LONG index) { return static_cast<LONG*>(m_array->pvData)[checked(index)]; }
    LONG operator[](LONG index) const { return static_cast<const LONG*>(m_array->pvData)[checked(index)]; }

    // The variable that holds the array, for a variant that refers to it.
    SAFEARRAY** address() noexcept { return &m_array; }

private:
    ULONG checked(LONG index) const
    {
        if (index < 0 || static_cast<ULONG>(index) >= size()) {
            throw_hresult(DISP_E_BADINDEX);
        }
        return static_cast<ULONG>(index);
    }

    SAFEARRAY* m_array;
};

}  // namespace zeb
