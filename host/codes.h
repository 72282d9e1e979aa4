// Code values the host library understands, with the values it gives them.
#pragma once

#include "com/platform.h"

namespace zeb {

// The values follow the row order of ZEB_ITEM_KINDS, 0 through 9, and are the codes the host
// reads. visit_kind switches on them, so renumbering changes dispatch.
enum class ItemKind : LONG {
    VARIABLE = 0,
    COMMAND = 1,
    MENU = 2,
    EDIT_DISPLAY = 3,
    METHOD = 4,
    REFRESH = 5,
    UNIT = 6,
    WRITE_AS_ONE = 7,
    ARRAY = 8,
    COLLECTION = 9,
};

// The gaps at 1, 2, 9 and 10 are host codes this enum does not name, so the values must not be
// packed.
enum class VarTypeKind : LONG {
    FLOAT = 0,
    UNSIGNED_INTEGER = 3,
    ENUMERATED = 4,
    BIT_ENUMERATED = 5,
    INDEX = 6,
    ASCII = 7,
    PACKED_ASCII = 8,
    DATE = 11,
};

enum class HandlingFlag : LONG {
    WRITE = 0,
    READ = 1,
};

enum class OutputClassKind : LONG {
    DV = 0,
    AO = 2,
};

enum class CommandOperation : LONG {
    READ = 0,
    WRITE = 1,
    COMMAND = 2,
};

enum class DataItemKind : LONG {
    CONSTANT = 0,
    REFERENCE = 1,
};

// These values pass to IResponseCode::put_Kind as a LONG.
enum class ResponseCodeKind : LONG {
    SUCCESS = 0,
    DATA_ENTRY_WARNING = 1,
    MISC_WARNING = 2,
    DATA_ENTRY_ERROR = 3,
    MODE_ERROR = 4,
    PROCESS_ERROR = 5,
    MISC_ERROR = 6,
};

}  // namespace zeb
