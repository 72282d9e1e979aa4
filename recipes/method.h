// The frame every DD method body runs in. A body declares its locals and then carries
// out the DD method's statements, one call per statement; the frame does what every
// body shares: the builtins object, the locals handed to the host before each prompt,
// the abort check after each builtin that can end the run, the run of the abort
// methods, and the resolution of array-member references.
#pragma once

#include <compare>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "com/bstr.h"
#include "com/safe_array.h"
#include "recipes/array_member.h"
#include "recipes/context.h"

namespace zeb {

// A 32-bit integer local. The DD method's own arithmetic on it fails with
// DISP_E_OVERFLOW or DISP_E_DIVBYZERO instead of wrapping or crashing.
struct Long {
    LONG value = 0;

    Long() = default;
    Long(LONG v) : value(v) {}

    friend Long operator+(Long a, Long b);
    friend Long operator-(Long a, Long b);
    friend Long operator*(Long a, Long b);
    friend Long operator/(Long a, Long b);  // truncates toward zero
    friend Long operator%(Long a, Long b);  // takes the sign of the dividend
    friend bool operator==(Long a, Long b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(Long a, Long b) { return a.value <=> b.value; }
};

// The 16-bit integer a builtin takes; a value outside its range is an overflow.
SHORT to_integer(Long value);

// A double stored into a 32-bit float local, rounded to nearest; a finite value beyond
// the float's range is an overflow, as in the DD method's own arithmetic. Not-a-number
// and the infinities stay what they are.
FLOAT to_single(DOUBLE value);

// A character-array local: a host LocalString, sized when the body starts.
class Chars {
public:
    ILocalString* object() const noexcept { return m_object.get(); }

private:
    friend class Method;
    com_ptr<ILocalString> m_object;
};

// A prompt, option list or other text: written literally, or the text of a text local.
class Text {
public:
    Text(const char16_t* literal) : m_literal(literal) {}
    Text(std::u16string_view literal) : m_literal(literal) {}
    Text(const Chars& local) : m_local(&local) {}

private:
    friend class Method;
    std::u16string_view m_literal;
    const Chars* m_local = nullptr;
};

// The ids argument of a prompt: none, or the body's id array.
class Ids {
public:
    constexpr Ids() = default;
    Ids(long_array& array) : m_array(&array) {}

private:
    friend class Method;
    long_array* m_array = nullptr;
};
inline constexpr Ids no_ids{};

// array[index].MEMBER as the DD writes it, with where it stands in the DD source: one
// line, the column of the element and the column of the member, which its diagnostics name.
struct MemberRef {
    ArrayMember reference;
    std::u16string_view path;
    int line;
    int element_column;
    int member_column;
};

// The variable name a builtin gets when a reference does not resolve.
inline constexpr std::u16string_view nothing_name = u"!Nothing!";

// Runs the body of a method by name, as the server's dispatch does: a body runs the
// methods of its abort-method list through it.
using MethodRunner = void (*)(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort);

class Method {
public:
    Method(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort, MethodRunner run_abort_method);
    Method(const Method&) = delete;
    Method& operator=(const Method&) = delete;
    ~Method();

    // --- locals, in declaration order; each lives until the body ends ---
    Chars& chars(std::u16string_view name, LONG size);
    Long& long_int(std::u16string_view name);
    FLOAT& single(std::u16string_view name);
    BYTE& byte(std::u16string_view name);
    long_array& id_array(std::u16string_view name, ULONG size);

    bool in_abort() const noexcept { return *m_in_abort != VARIANT_FALSE; }

    // --- status-handling set-up ---
    void set_device_status_action(BYTE mask, LONG action);
    void set_response_codes_action(LONG action);
    void set_xmtr_device_status_action(BYTE mask, LONG action);
    void set_xmtr_response_codes_action(LONG action);

    // --- texts ---
    void localize(Chars& local, std::u16string_view text);
    void put_value(Chars& local, std::u16string_view text);

    // --- prompts: the locals are handed over before each, the abort check follows ---
    void acknowledge(Text prompt, Ids ids);
    void delay(LONG seconds, Text prompt, Ids ids);
    void get_dev_var_value(Text prompt, Ids ids, std::u16string_view name);
    void get_local_var_value(Text prompt, Ids ids, FLOAT& local);
    void put_message(Text prompt, Ids ids);
    Long select_from_list(Text prompt, Ids ids, Text options);

    // --- commands ---
    void send(LONG command, Chars& status);
    // Character 0 of the status local, read anew at each call: the DD reads it for each
    // test and each display of the code, and the host sees every read (context.h).
    BYTE response_code(Chars& status);
    void send_command(LONG command);
    void send_command_trans(LONG command, LONG transaction);
    void display_response_status(LONG command, BYTE code);
    void get_more_status(Chars& status, Chars& more_status);
    void process_abort();
    // Shows the response code, then the abort notice for 2 seconds, and aborts.
    void abort_on_error(LONG command, BYTE code, Chars& text_local);
    // The same without showing the code.
    void abort_with_notice(Chars& text_local);

    // --- abort-method list ---
    void add_abort_method(std::u16string_view name);
    void remove_abort_method(std::u16string_view name);

    // --- variable values ---
    void assign_float(std::u16string_view name, FLOAT value);
    void assign_int(std::u16string_view name, SHORT value);
    DOUBLE get_float_value(std::u16string_view name);
    SHORT get_int_value(std::u16string_view name);
    SHORT get_int_var_value(std::u16string_view name);
    LONG get_long();
    LONG var_id(std::u16string_view name);  // the 16-bit id, widened

    // The variable a DD array-member reference names, or "!Nothing!".
    std::u16string resolve(const MemberRef& ref);

    // Ends the body when the run has been aborted, after running its abort methods.
    struct ended_by_abort {};

private:
    struct Local {
        std::u16string name;
        VARTYPE type = VT_EMPTY;
        Long long_value;
        FLOAT single_value = 0;
        BYTE byte_value = 0;
        Chars chars;
        std::unique_ptr<long_array> ids;
    };

    void obtain_builtins();
    IMethodBuiltins& builtins();
    void check_abort();
    void run_abort_methods();
    void hand_over();
    bstr text_of(const Text& text);
    template <class Builtin>
    void run_prompt(Text prompt, Ids ids, Builtin builtin);
    Local& declare(std::u16string_view name, VARTYPE type);

    Context m_context;
    BSTR* m_name;
    IModelItem** m_obj;
    VARIANT_BOOL* m_in_abort;
    MethodRunner m_run_abort_method;
    std::deque<Local> m_locals;
    com_ptr<IKeyedCollection> m_handed_over;  // released before the locals it refers to
    com_ptr<IMethodBuiltins> m_builtins;
    com_ptr<IMethodBuiltins2> m_builtins2;
};

// A method body: the DD method's statements, carried out in the frame.
using Statements = void (*)(Method& m);

// Runs `statements` in a new frame; an abort that ends the body is a normal end. The
// methods of the abort-method list run through `run_abort_method`.
void run_method(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort, Statements statements,
                MethodRunner run_abort_method);

}  // namespace zeb
