// The runtime part of our COM layer on platforms without Windows: strings, variants,
// the class table behind CoCreateInstance, and icon pictures. Built as one shared
// library so that the host and every module it loads share one class table.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "com/object.h"
#include "com/platform.h"

// --- Strings: a 32-bit byte count, the UTF-16 text, a terminating NUL. ---

ZEB_RUNTIME_API BSTR SysAllocStringLen(const OLECHAR* pch, UINT cch)
{
    // The block holds a 4-byte prefix with the length in bytes, then the text, then one more NUL,
    // and the BSTR points just past the prefix. For cch 3 the prefix holds 6 and the block is 4 +
    // 6 + 2 = 12 bytes.
    const std::size_t bytes = static_cast<std::size_t>(cch) * sizeof(OLECHAR);
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (block == nullptr) {
        return nullptr;
    }
    const auto prefix = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &prefix, sizeof prefix);
    auto* text = reinterpret_cast<OLECHAR*>(block + sizeof prefix);
    // Without source text the cch characters are zero-filled, so a string of a given length can be
    // made first and written into afterwards.
    if (pch != nullptr && cch != 0) {
        std::memcpy(text, pch, bytes);
    } else {
        std::memset(text, 0, bytes);
    }
    // The NUL after the text lets a reader that stops at NUL end the string, while the prefix
    // still counts any embedded NUL.
    text[cch] = 0;
    return text;
}

ZEB_RUNTIME_API BSTR SysAllocString(const OLECHAR* psz)
{
    if (psz == nullptr) {
        return nullptr;
    }
    UINT n = 0;
    // The length runs up to the first NUL. A null source yields a null BSTR, which readers here
    // treat as empty.
    while (psz[n] != 0) {
        ++n;
    }
    return SysAllocStringLen(psz, n);
}

ZEB_RUNTIME_API void SysFreeString(BSTR bstr)
{
    if (bstr != nullptr) {
        // Steps back over the prefix to the start of the malloc block, so only strings made by
        // SysAllocStringLen may be passed here.
        std::free(reinterpret_cast<unsigned char*>(bstr) - sizeof(std::uint32_t));
    }
}

ZEB_RUNTIME_API UINT SysStringLen(BSTR bstr)
{
    if (bstr == nullptr) {
        return 0;
    }
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(bstr) - sizeof bytes, sizeof bytes);
    // Turns bytes back into characters: a prefix of 6 gives 3.
    return bytes / sizeof(OLECHAR);
}

// --- Variants ---

ZEB_RUNTIME_API void VariantInit(VARIANT* pvarg)
{
    std::memset(pvarg, 0, sizeof *pvarg);
    pvarg->vt = VT_EMPTY;
}

ZEB_RUNTIME_API HRESULT VariantClear(VARIANT* pvarg)
{
    if (pvarg == nullptr) {
        return E_INVALIDARG;
    }
    // A variant by reference owns nothing it refers to.
    if ((pvarg->vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY) {
        return DISP_E_BADVARTYPE;  // no arrays are held by value in this system
    }
    if ((pvarg->vt & VT_BYREF) == 0) {
        switch (pvarg->vt) {
            case VT_BSTR:
                SysFreeString(pvarg->bstrVal);
                break;
            case VT_DISPATCH:
            case VT_UNKNOWN:
                if (pvarg->punkVal != nullptr) {
                    pvarg->punkVal->Release();
                }
                break;
            default:
                break;
        }
    }
    // The variant ends as VT_EMPTY, so clearing it again frees nothing.
    VariantInit(pvarg);
    return S_OK;
}

ZEB_RUNTIME_API HRESULT VariantCopy(VARIANT* pvargDest, const VARIANT* pvargSrc)
{
    if (pvargDest == nullptr || pvargSrc == nullptr) {
        return E_INVALIDARG;
    }
    // A copy onto itself would clear the source before reading it, so it returns at once.
    if (pvargDest == pvargSrc) {
        return S_OK;
    }
    if ((pvargSrc->vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY) {
        return DISP_E_BADVARTYPE;
    }
    // The destination is cleared first. If that fails, it is left as it was and nothing is copied.
    const HRESULT cleared = VariantClear(pvargDest);
    if (FAILED(cleared)) {
        return cleared;
    }
    *pvargDest = *pvargSrc;
    if ((pvargSrc->vt & VT_BYREF) == 0) {
        switch (pvargSrc->vt) {
            case VT_BSTR:
                if (pvargSrc->bstrVal != nullptr) {
                    // The plain struct copy shares the source's string, so the destination gets
                    // its own copy of the same length. If that fails, the destination is reset to
                    // empty rather than left pointing at the source's string, which both would
                    // then free.
                    pvargDest->bstrVal = SysAllocStringLen(pvargSrc->bstrVal, SysStringLen(pvargSrc->bstrVal));
                    if (pvargDest->bstrVal == nullptr) {
                        VariantInit(pvargDest);
                        return E_OUTOFMEMORY;
                    }
                }
                break;
            case VT_DISPATCH:
            case VT_UNKNOWN:
                // The copy holds the interface too, so it takes its own reference.
                if (pvargDest->punkVal != nullptr) {
                    pvargDest->punkVal->AddRef();
                }
                break;
            default:
                break;
        }
    }
    return S_OK;
}

// --- Arrays: one dimension, fixed-size numbers; the owner reaches the elements directly ---

namespace {

// Gives sizes only for the element types listed. Any other type gives 0, which
// SafeArrayCreateVector refuses.
ULONG element_size(VARTYPE vt)
{
    switch (vt) {
        case VT_UI1:
            return 1;
        case VT_I2:
            return 2;
        case VT_I4:
        case VT_R4:
            return 4;
        case VT_R8:
            return 8;
        default:
            return 0;
    }
}

}  // namespace

ZEB_RUNTIME_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements)
{
    const ULONG size = element_size(vt);
    if (size == 0) {
        return nullptr;
    }
    auto* psa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
    if (psa == nullptr) {
        return nullptr;
    }
    // An empty vector still gets one element so that pvData is never null; calloc zero-fills every
    // element.
    psa->pvData = std::calloc(cElements == 0 ? 1 : cElements, size);
    if (psa->pvData == nullptr) {
        std::free(psa);
        return nullptr;
    }
    psa->cDims = 1;
    psa->cbElements = size;
    psa->rgsabound[0] = {cElements, lLbound};
    return psa;
}

ZEB_RUNTIME_API HRESULT SafeArrayDestroy(SAFEARRAY* psa)
{
    if (psa == nullptr) {
        return S_OK;
    }
    // A locked array is refused and left whole.
    if (psa->cLocks != 0) {
        return DISP_E_ARRAYISLOCKED;
    }
    std::free(psa->pvData);
    std::free(psa);
    return S_OK;
}

// --- Class table ---

namespace {

// One class object: the cookie handed back to the registrant, the class id, and the factory, on
// which the table holds a reference.
struct registration {
    DWORD cookie;
    CLSID clsid;
    IUnknown* factory;
};

struct class_table {
    std::mutex lock;
    std::vector<registration> entries;
    // Cookies start at 1 and only count up, so 0 is never handed out.
    DWORD next_cookie = 1;
};

class_table& classes()
{
    static class_table table;
    return table;
}

}  // namespace

ZEB_RUNTIME_API HRESULT CoRegisterClassObject(REFCLSID rclsid, IUnknown* pUnk, DWORD, DWORD, DWORD* lpdwRegister)
{
    if (pUnk == nullptr || lpdwRegister == nullptr) {
        return E_INVALIDARG;
    }
    auto& table = classes();
    std::lock_guard guard(table.lock);
    // The table's reference is released in CoRevokeClassObject. The same class may be registered
    // more than once, each time under its own cookie.
    pUnk->AddRef();
    *lpdwRegister = table.next_cookie++;
    table.entries.push_back({*lpdwRegister, rclsid, pUnk});
    return S_OK;
}

ZEB_RUNTIME_API HRESULT CoRevokeClassObject(DWORD dwRegister)
{
    IUnknown* factory = nullptr;
    {
        auto& table = classes();
        std::lock_guard guard(table.lock);
        for (auto it = table.entries.begin(); it != table.entries.end(); ++it) {
            if (it->cookie == dwRegister) {
                factory = it->factory;
                table.entries.erase(it);
                break;
            }
        }
    }
    if (factory == nullptr) {
        return E_INVALIDARG;  // as the system runtime answers a cookie it does not know
    }
    // Release runs after the lock is dropped, so code run when the factory's last reference goes
    // cannot block on the table's mutex.
    factory->Release();
    return S_OK;
}

ZEB_RUNTIME_API HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD, REFIID riid, void** ppv)
{
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    zeb::com_ptr<IUnknown> factory;
    {
        auto& table = classes();
        std::lock_guard guard(table.lock);
        // The latest registration of a class wins, as a host may stack test doubles.
        for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) {
            if (it->clsid == rclsid) {
                factory = zeb::com_ptr<IUnknown>::copy_from(it->factory);
                break;
            }
        }
    }
    if (!factory) {
        return REGDB_E_CLASSNOTREG;
    }
    zeb::com_ptr<IClassFactory> class_factory;
    // The registered object must answer IClassFactory; if it does not, its error code comes back
    // unchanged.
    const HRESULT hr = factory.get()->QueryInterface(zeb::iid_of<IClassFactory>, class_factory.put_void());
    if (FAILED(hr)) {
        return hr;
    }
    // The result and *ppv of CreateInstance, aggregation included, pass straight to the caller.
    return class_factory.get()->CreateInstance(pUnkOuter, riid, ppv);
}

// --- Icon pictures ---

namespace {

// For example, 32 pixels give (81280 + 48) / 96 = 847, and 16 pixels give 423.
constexpr LONG himetric_from_pixels(LONG pixels)
{
    // 96 pixels to the inch, 2540 HIMETRIC units to the inch, rounded as Windows does.
    return (pixels * 2540 + 48) / 96;
}

class icon_picture final : public zeb::dispatch_implements<icon_picture, IPictureDisp, IPicture> {
public:
    // Width and height are kept in pixels and converted to HIMETRIC only when read.
    icon_picture(LONG width, LONG height) : m_width(width), m_height(height) {}

    // There is no native handle or palette, so both read as 0.
    HRESULT STDMETHODCALLTYPE get_Handle(OLE_HANDLE* handle) noexcept override
    {
        if (handle == nullptr) {
            return E_POINTER;
        }
        *handle = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* palette) noexcept override
    {
        if (palette == nullptr) {
            return E_POINTER;
        }
        *palette = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Type(SHORT* type) noexcept override
    {
        if (type == nullptr) {
            return E_POINTER;
        }
        *type = PICTYPE_ICON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* width) noexcept override
    {
        if (width == nullptr) {
            return E_POINTER;
        }
        *width = himetric_from_pixels(m_width);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* height) noexcept override
    {
        if (height == nullptr) {
            return E_POINTER;
        }
        *height = himetric_from_pixels(m_height);
        return S_OK;
    }

private:
    LONG m_width;
    LONG m_height;
};

// Reads a little-endian 16-bit field, the byte order in which the icon file format stores them.
std::uint16_t read16(const BYTE* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

ZEB_RUNTIME_API HRESULT ZebCreateIconPicture(const BYTE* ico, UINT size, REFIID riid, void** ppv)
{
    if (ppv == nullptr) {
        return E_POINTER;
    }
    *ppv = nullptr;
    // An icon file starts with a 6-byte header holding a zero field, type 1 and the image count.
    // One 16-byte entry follows per image, and its first two bytes are the width and height.
    constexpr UINT header = 6;
    constexpr UINT entry = 16;
    if (ico == nullptr || size < header || read16(ico) != 0 || read16(ico + 2) != 1) {
        return E_INVALIDARG;
    }
    const UINT count = read16(ico + 4);
    // The size must cover every entry; the image data past the entries is never read.
    if (count == 0 || size < header + count * entry) {
        return E_INVALIDARG;
    }
    // The picture shows the largest image of the group; a width byte of 0 means 256.
    LONG best = 0;
    LONG best_height = 0;
    for (UINT i = 0; i < count; ++i) {
        const BYTE* e = ico + header + i * entry;
        const LONG width = e[0] == 0 ? 256 : e[0];
        const LONG height = e[1] == 0 ? 256 : e[1];
        // Only a strictly larger width replaces the current pick, so among equal widths the first
        // entry wins and its height is kept. Widths 16, 0 and 32 pick 256.
        if (width > best) {
            best = width;
            best_height = height;
        }
    }
    try {
        auto picture = zeb::make<IPictureDisp, icon_picture>(best, best_height);
        // The picture is queried for the caller's interface. If building it throws, the catch
        // below turns the exception into its HRESULT.
        return picture.get()->QueryInterface(riid, ppv);
    } catch (...) {
        return zeb::to_hresult();
    }
}
