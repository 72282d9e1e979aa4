// The stand-in host's class of a method's attributes; what a method run uses of the
// host is in builtins.h.
#pragma once

#include <optional>
#include <string>

#include "standin/items.h"

namespace zeb::standin {

class MethodAttrs final : public attrs_object<MethodAttrs, IMethodAttrs> {
public:
    explicit MethodAttrs(Host& host) : attrs_object(host, "MethodAttrs", ItemKind::METHOD, "IMethodAttrs") {}
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;

    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
};

}  // namespace zeb::standin
