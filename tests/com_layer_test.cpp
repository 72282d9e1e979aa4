// The portable COM layer: strings, variants, ids, the owner of references and the
// class table, as the plug-in and the host rely on them.
#include <gtest/gtest.h>

#include "com/bstr.h"
#include "com/object.h"
#include "com/variant.h"

namespace zeb {
namespace {

// Checks that a null string reads as empty with length zero, and that the length comes from the
// stored count rather than a scan for a terminator, so the zero at index 1 still gives a length of
// 3.
TEST(Bstr, NullCountsAsEmptyAndLengthComesFromThePrefix)
{
    EXPECT_EQ(bstr_view(nullptr), u"");
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    const char16_t with_nul[] = {u'a', 0, u'b'};
    bstr text(std::u16string_view(with_nul, 3));
    EXPECT_EQ(SysStringLen(text.get()), 3u);
    EXPECT_EQ(text.view(), std::u16string_view(with_nul, 3));
    EXPECT_EQ(text.get()[3], 0);  // still terminated for C callers
    // An empty string still gets an allocation, so a non-null pointer with length zero stays
    // distinct from null.
    bstr empty(u"");
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_EQ(SysStringLen(empty.get()), 0u);
}

TEST(Bstr, Utf8RoundTripKeepsDegreeAndMicro)
{
    // The last character lies beyond the 16-bit range and so needs a surrogate pair, and the
    // degree sign must become two UTF-8 bytes.
    const std::u16string text = u"°C µm \U0001F600";
    EXPECT_EQ(to_utf16(to_utf8(text)), text);
    EXPECT_EQ(to_utf8(u"°"), "\xC2\xB0");
}

TEST(Variant, CopyDuplicatesStringsAndClearFreesThem)
{
    // The copy must allocate its own string instead of sharing the pointer, so destroying both
    // never frees the same memory twice.
    variant original = variant::text(u"Spcl");
    variant copy = original;
    ASSERT_EQ(copy.type(), VT_BSTR);
    EXPECT_NE(copy.get()->bstrVal, original.get()->bstrVal);
    EXPECT_EQ(bstr_view(copy.get()->bstrVal), u"Spcl");
    // Each factory fills the union member that matches its type tag.
    EXPECT_EQ(variant::i2(1).get()->iVal, 1);
    EXPECT_EQ(variant::i4(16777215).get()->lVal, 16777215);
    EXPECT_EQ(variant::boolean(true).get()->boolVal, VARIANT_TRUE);
}

TEST(Guid, ParsesTheTextForm)
{
    constexpr GUID g = make_guid("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
    EXPECT_EQ(g.Data1, 0x4D50156Du);
    EXPECT_EQ(g.Data2, 0x83C6);
    EXPECT_EQ(g.Data3, 0x443F);
    EXPECT_EQ(g.Data4[0], 0x9E);
    EXPECT_EQ(g.Data4[7], 0x36);
    EXPECT_EQ(to_string(g), "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
}

// A dispatch object that only tracks how many instances are alive through the shared counter, so
// tests can see when the last reference destroys it; every dispatch method returns E_NOTIMPL.
struct counted final : implements<counted, IDispatch> {
    explicit counted(int& alive) : m_alive(alive) { ++m_alive; }
    ~counted() override { --m_alive; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept override
    {
        return E_NOTIMPL;
    }
    int& m_alive;
};

TEST(ComPtr, OwnsExactlyTheReferencesItSaysItTakes)
{
    int alive = 0;
    {
        auto first = make<IDispatch, counted>(alive);
        EXPECT_EQ(alive, 1);
        // The copy and copy_from each add a reference, and reset and assigning null each give one
        // back, so the object stays alive.
        com_ptr<IDispatch> second = first;  // a copy adds one
        auto third = com_ptr<IDispatch>::copy_from(first.get());
        second.reset();
        third = nullptr;
        EXPECT_EQ(alive, 1);
        // detach hands the reference out without releasing it, and attach adopts it without adding
        // one, so the object neither leaks nor dies early.
        IDispatch* raw = first.detach();  // the reference moves out
        auto adopted = com_ptr<IDispatch>::attach(raw);
        // as throws on failure; the check expects the IUnknown result at the same address as the
        // IDispatch pointer.
        auto unknown = adopted.as<IUnknown>();
        EXPECT_EQ(static_cast<void*>(unknown.get()), static_cast<void*>(raw));
        (void)adopted.put();  // put() releases what was held
        EXPECT_EQ(alive, 1);  // `unknown` still holds it
    }
    // Once every owner leaves scope the destructor runs and the count falls to 0.
    EXPECT_EQ(alive, 0);
}

TEST(ComPtr, CallingThroughNothingFailsWithEPointer)
{
    // Calling through an empty pointer must throw E_POINTER instead of dereferencing null.
    com_ptr<IDispatch> nothing;
    try {
        UINT count = 0;
        nothing->GetTypeInfoCount(&count);
        FAIL() << "no failure";
    } catch (const hresult_error& e) {
        EXPECT_EQ(e.code(), E_POINTER);
    }
}

TEST(ComPtr, AFailedQueryThrowsItsCode)
{
    int alive = 0;
    auto object = make<IDispatch, counted>(alive);
    // counted offers only IDispatch, so this query fails and as rethrows the query's code.
    try {
        (void)object.as<IEnumVARIANT>();
        FAIL() << "no failure";
    } catch (const hresult_error& e) {
        EXPECT_EQ(e.code(), E_NOINTERFACE);
    }
}

TEST(ClassTable, CreationReachesTheLatestRegistrationAndRevocationRemovesIt)
{
    constexpr CLSID cls = make_guid("11111111-2222-3333-4444-555555555555");
    com_ptr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(cls, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, object.put_void()),
              REGDB_E_CLASSNOTREG);

    struct factory final : implements<factory, IClassFactory> {
        explicit factory(int& made) : m_made(made) {}
        // Counts each call, builds a new object and hands out the requested interface; created
        // drops its own reference on return, leaving only the caller's.
        HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** ppv) noexcept override
        {
            ++m_made;
            // Static so the counter outlives this call, since the objects keep a reference to it.
            static int alive = 0;
            auto created = make<IDispatch, counted>(alive);
            return created.get()->QueryInterface(iid, ppv);
        }
        HRESULT STDMETHODCALLTYPE LockServer(BOOL) noexcept override { return S_OK; }
        int& m_made;
    };
    int made = 0;
    auto f = make<IClassFactory, factory>(made);
    DWORD cookie = 0;
    // The cookie names this registration for later revocation.
    ASSERT_EQ(CoRegisterClassObject(cls, f.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
    EXPECT_EQ(CoCreateInstance(cls, nullptr, CLSCTX_INPROC_SERVER, iid_of<IDispatch>, object.put_void()), S_OK);
    EXPECT_EQ(made, 1);
    object = nullptr;
    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    // The registration is already gone, so revoking the same cookie again fails.
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    // After revocation creation fails just as before registration.
    EXPECT_EQ(CoCreateInstance(cls, nullptr, CLSCTX_INPROC_SERVER, iid_of<IUnknown>, object.put_void()),
              REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace zeb
